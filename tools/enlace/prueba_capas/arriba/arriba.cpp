int abajo_uno(void);
int arriba_dos(void) { return abajo_uno() + 1; }
