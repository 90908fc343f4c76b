// captura_prueba.cpp - in the test build only: when the program ends, the
// main window as it stands is written to \SESIONES\DATOS\CAPTURA1.PNG and
// its zones (menu column and message line, pixels, rows from the top) to
// \SESIONES\DATOS\ZONAS.TXT, for the program tests' pixel checks.
#include <cstdio>

#include "entorno.h"
#include "plat_unidad.h"
#include "plat_ventana.h"
#include "winprog.h"
#include "zonas.h"

namespace {

void captura(void)
{
    if (s_WinProg.hWndMain == NULL) return;
    plat_ventana_guarda_png(s_WinProg.hWndMain, "\\SESIONES\\DATOS\\CAPTURA1.PNG");
    char ruta[1024];
    if (plat_ruta_sistema("\\SESIONES\\DATOS\\ZONAS.TXT", ruta, sizeof ruta) != 0) return;
    FILE *f = fopen(ruta, "w");
    if (f == NULL) return;
    const int alto = d_YSIZE();
    fprintf(f, "menu %d %d %d %d\n", d_MENUX(), alto - (d_MENUY() + d_MENUYSIZE()), d_MENUXSIZE(), d_MENUYSIZE());
    fprintf(f, "mensajes %d %d %d %d\n", 0, alto - d_FONTY(), d_PANTXSIZE(), d_FONTY());
    fclose(f);
}

void gancho(void **, void **)
{
    static bool registrada = false;
    if (registrada) return;
    registrada = true;
    win_registra_salida(captura);
}

struct Registro {
    Registro() { ent_pon_gancho_evento(gancho); }
} s_registro;

}  // namespace
