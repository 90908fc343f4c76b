// entestad.cpp - the shell's state as the input machinery reads it.
#define MODULO_FUENTE "entestad (ENTORNO)"
#include "entestad.h"

#include <cstring>

// Holds one table of function pointers and passes each read or request on to its slot, giving a
// fixed answer when the slot is empty. ente_registra copies the caller's whole record, so a later
// change to that record has no effect here. The slots are tested at the time of the call, so these
// functions work before a registration and after ente_reinicia too.
static ente_shell_t s_shell;   // zeroed: every slot empty

// Replaces the table whole: a slot left NULL in the new record drops the function an earlier
// registration had put there.
void ente_registra(const ente_shell_t *shell)
{
    if (shell == NULL)
        ente_reinicia();
    else
        s_shell = *shell;
}

void ente_reinicia(void) { memset(&s_shell, 0, sizeof s_shell); }

// Gives the address of the live table, so what is seen through it changes with the next
// ente_registra or ente_reinicia.
const ente_shell_t *ente_tabla(void) { return &s_shell; }

// ---------------------------------------------------------------- the pointer

int16_t ente_zona_pulsacion(void) { return s_shell.zona_pulsacion != NULL ? s_shell.zona_pulsacion() : static_cast<int16_t>(ENTE_ZONA_FUERA); }

punto_t ente_punto_pulsacion(void)
{
    // Set before the call, so a slot that writes nothing still yields (0, 0).
    punto_t p = {0.0, 0.0};
    if (s_shell.punto_pulsacion != NULL)
        s_shell.punto_pulsacion(&p);
    return p;
}

punto_t ente_punto_pulsacion_tableta(void)
{
    punto_t p = {0.0, 0.0};
    // Without a tablet slot the adjusted pointer point serves, and (0, 0) only when both slots are
    // empty.
    if (s_shell.punto_pulsacion_tableta != NULL)
        s_shell.punto_pulsacion_tableta(&p);
    else if (s_shell.punto_pulsacion != NULL)
        s_shell.punto_pulsacion(&p);
    return p;
}

double ente_radio_captura(void) { return s_shell.radio_captura != NULL ? s_shell.radio_captura() : 0.0; }

// ---------------------------------------------------------------- the status line

int16_t ente_modo_coordenadas(void)
{
    return s_shell.modo_coordenadas != NULL ? s_shell.modo_coordenadas() : static_cast<int16_t>(ENTE_ABSOLUTO);
}

void ente_apaga_modo(int16_t modo)
{
    if (s_shell.apaga_modo != NULL)
        s_shell.apaga_modo(modo);
}

punto_t ente_punto_origen(void)
{
    punto_t p = {ENTE_SIN_PUNTO, ENTE_SIN_PUNTO};
    if (s_shell.punto_origen != NULL)
        s_shell.punto_origen(&p);
    return p;
}

double ente_paso(void) { return s_shell.paso != NULL ? s_shell.paso() : 0.01; }
BOOL ente_modo_zoom(void) { return s_shell.modo_zoom != NULL ? s_shell.modo_zoom() : FALSO; }

void ente_zoom_off(void)
{
    if (s_shell.zoom_off != NULL)
        s_shell.zoom_off();
}

void ente_capturas_off(void)
{
    if (s_shell.capturas_off != NULL)
        s_shell.capturas_off();
}

void ente_pon_capturas_disponibles(BOOL disponibles)
{
    if (s_shell.pon_capturas_disponibles != NULL)
        s_shell.pon_capturas_disponibles(disponibles);
}

// ---------------------------------------------------------------- the drawing area

void ente_dibuja_zona(void)
{
    if (s_shell.dibuja_zona != NULL)
        s_shell.dibuja_zona();
}

BOOL ente_limites_totales(punto_t *pmin, punto_t *pmax, BOOL margen)
{
    // With an empty slot pmin and pmax are not written; test the result before reading them.
    return s_shell.limites_totales != NULL ? s_shell.limites_totales(pmin, pmax, margen) : FALSO;
}

void ente_ventana_total(void)
{
    if (s_shell.ventana_total != NULL)
        s_shell.ventana_total();
}

void ente_cambio_ventana(void)
{
    if (s_shell.cambio_ventana != NULL)
        s_shell.cambio_ventana();
}

BOOL ente_hay_ventana_plano(void) { return s_shell.hay_ventana_plano != NULL ? s_shell.hay_ventana_plano() : FALSO; }

void ente_redibuja_plano(void)
{
    if (s_shell.redibuja_plano != NULL)
        s_shell.redibuja_plano();
}

void ente_plano_a_limites(void)
{
    if (s_shell.plano_a_limites != NULL)
        s_shell.plano_a_limites();
}
