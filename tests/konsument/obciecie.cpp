// A conversion this project allows and the library's own warnings
// (-Wconversion) would reject: it compiles only while they stay the
// library's own.
int obciecie() {
  int x = 3.5;
  return x;
}
