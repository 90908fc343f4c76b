// cursores.h - cursor kinds, the cursor stacks, pointer and key reading.
//
// The program shows one of CUR_NUM_TIPOS (23) cursor kinds.  The *current*
// kind says what the program is doing (crosshair while picking points,
// magnifier while zooming); the *shown* kind is normally the current one,
// but the hourglass or another kind can be shown for a while without
// changing it.  Two parallel stacks (shown, current) let a dialog or a tool
// replace both and put them back; they exist only while something is pushed
// and always have the same length.  Handles are loaded once a kind is first
// shown and kept for the run: system shapes, and the suite's own shapes
// ("cruz", "mano", "lupa", "zapata1" ...) that the platform provides under
// the path "\usr\VELK\<name>.cur".
//
// Pointer readings and keys pass through the session recorder's hooks
// (cur_PonSesion; none installed: nothing is recorded or replayed).
// Every precondition is an assertion with source "cursores (DIALOGOS)".
#pragma once

#include "plat_base.h"
#include "plat_entrada.h"

#define CUR_NUM_TIPOS 23
enum {
    CUR_CRUZ = 0, CUR_FLECHA = 1, CUR_ESPERA = 2, CUR_MANO = 3, CUR_FLECHA2 = 4, CUR_LUPA = 5, CUR_PIXEL = 6,
    CUR_CAPTURA = 7, CUR_AJUSTE = 8, CUR_ZAPATA1 = 9, CUR_REGLA = 18, CUR_NS = 19, CUR_EO = 20,
    CUR_PROHIBIDO = 21, CUR_TIJERAS = 22
};

/* ---------------------------------------------------------------- kinds */

void cur_PonCursor(int16_t tipo);     // makes tipo current and shows it (nothing when already current)
void cur_MuestraCursor(int16_t tipo); // shows tipo, the current kind stays
void cur_Cruz(void);
void cur_Flecha(void);
void cur_Mano(void);
void cur_Flecha2(void);
void cur_Lupa(void);
void cur_Pixel(void);
void cur_Captura(void);
void cur_Ajuste(void);
void cur_FlechasVerticales(void);
void cur_FlechasHorizontales(void);
void cur_Prohibido(void);
void cur_Tijeras(void);
void cur_Espera(void);
void cur_Restaura(void);
void cur_Restaura2(void);
void cur_MuestraLupa(void);
void cur_MuestraMano(void);
void cur_MuestraFlecha(void);
void cur_MuestraFlecha2(void);
void cur_Aplica(void);                // the system cursor becomes the shown kind's
void cur_LimpiaCambio(void);
BOOL cur_HaCambiado(void);
void cur_Guarda(void);
void cur_Repone(void);
int16_t cur_NivelCursores(void);      // depth of the stacks
plat_cursor_t cur_Handle(int16_t tipo);
int16_t cur_Actual(void);
int16_t cur_Mostrado(void);
int16_t cur_Apertura(void);
int16_t cur_AperturaReducida(void);
void d_PosicionaCursor(int16_t x, int16_t y);

/* ---------------------------------------------------------------- pointer and keys */

void cur_LeePuntero(void);
char cur_BotonPuntero(void);
void cur_PosicionPuntero(double *x, double *y);
int cur_LeeTecla(void);
int cur_LeeTeclaTeclado(void);

// The session recorder's hooks (subsystem 4); any entry may be NULL.
typedef struct {
    void (*GrabaCursorSesion)(double x, double y, char boton);
    void (*LeeCursorSesion)(double *x, double *y, char *boton, char *anterior);
    BOOL (*Reproduciendo)(void);
    int (*LeeTeclaSesion)(void);
    void (*GrabaTeclaSesion)(int tecla);
    void (*ComienzoSesion)(void);
    void (*FinSesion)(void);
    void (*ReproducirSesion)(void);
    void (*PausaEnLaGrabacion)(void);
} cur_sesion_t;
void cur_PonSesion(const cur_sesion_t *sesion);

void cur_Reinicia(void);   // tests
