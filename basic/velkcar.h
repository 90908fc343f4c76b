// velkcar.h - the characters of the suite's text files (private to the
// basic library).
//
// Text files are written with CR LF line ends, and those of older programs
// may end with a Ctrl-Z.  Every reader of lines takes its characters from
// here so that all of them agree: CR LF gives '\n' (a lone LF is '\n' as
// it is), a Ctrl-Z that is the very last byte of the file gives EOF, and a
// lone CR or an inner Ctrl-Z is kept as it stands.  A read error of the
// stream stops the program with the read error that names the file; EOF is
// only ever the end of the file.
#pragma once

#include <cstdio>

#define CAR_CTRL_Z 0x1A

// Next character of a text file, or EOF at its end.
int car_lee(FILE *fichero);
