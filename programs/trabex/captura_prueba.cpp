// captura_prueba.cpp - in the test build only: when the program ends, the
// main window as it stands is written to \SESIONES\DATOS\CAPTURA1.PNG and
// its zones (menu column, message line and drawing zone, pixels, rows from
// the top; the drawing zone with its scale; where the client area lies in the
// picture, which holds the frame) to \SESIONES\DATOS\ZONAS.TXT,
// for the program tests' pixel checks.
#include <cstdio>

#include "entorno.h"
#include "escalas.h"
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
    // The drawing zone and its scale: the pixel of the world origin (rows
    // from the bottom) and the pixels per metre.
    int16_t izq = 0, der = 0, inf = 0, sup = 0;
    esc_GetVentanaPixels(&izq, &der, &inf, &sup, NULL);
    double x0 = 0.0, y0 = 0.0, ppm = 0.0;
    esc_PuntoAPixelsReal(&x0, &y0);
    esc_DatosPantalla(NULL, NULL, NULL, &ppm);
    fprintf(f, "planta %d %d %d %d %.6f %.6f %.6f\n", izq, alto - sup - 1, der - izq + 1, sup - inf + 1, x0, y0, ppm);
    // Where the client area starts in the picture, which holds the frame.
    plat_rect_t marco = {}, area = {};
    plat_punto_t cliente = {0, 0};
    plat_ventana_rect(s_WinProg.hWndMain, &marco);
    plat_ventana_rect_cliente(s_WinProg.hWndMain, &area);
    plat_ventana_cliente_a_pantalla(s_WinProg.hWndMain, &cliente);
    fprintf(f, "cliente %d %d %d %d\n", cliente.x - marco.izq, cliente.y - marco.arr, area.der - area.izq,
            area.abj - area.arr);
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
