int abajo_uno(void) { return 1; }
