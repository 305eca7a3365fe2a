// A source of rows, which no writer may include.
