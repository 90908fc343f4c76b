// sesion.cpp - fuzz target of the session files (sesion.h): the input is
// replayed at full speed, its records asked for by the readers of keys,
// cursor, menus, status line, screen windows and scales in turn, until the
// session ends or 200 rounds have passed.
#include <cstdint>

#include "fz_gancho.h"
#include "punto.h"
#include "sesion.h"

static void pantalla(punto_t *o, double *ancho, double *alto, double *escala)
{
    o->x = 0, o->y = 0;
    *ancho = 20, *alto = 15, *escala = 50;
}

static void cambia(const punto_t *, const punto_t *) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/BRALDEN/FZ.log", datos, tam)) return 0;
    static const uint8_t control[] = "RS/usr/VELK/BRALDEN/FZ.log";
    if (!fz_escribe("usr/VELK/TEMPORAL/SESION.TXT", control, sizeof control - 1)) return 0;
    fz_lee([] {
        if (ses_InicSesiones(pantalla) != 0) return;
        for (int i = 0; i < 200 && ses_TipoSesion() == SES_REPRODUCIENDO; i++) {
            int t = 0;
            (void)ses_LeeTeclaSesion(&t);
            double x = 0, y = 0;
            char b = 0, a = 0;
            ses_LeeCursorSesion(&x, &y, &b, &a);
            int op = 0;
            int16_t sub = 0;
            ses_SesionMenu(&op, &sub);
            int l = 0;
            ses_SesionLinStat(&l);
            int16_t en = 0, xp = 0, yp = 0;
            double xm = 0, ym = 0, xs = 0, ys = 0;
            int zona = 0, menu = 0;
            ses_SesionVentanas(&en, &xp, &yp, &xm, &ym, &xs, &ys, &zona, &menu);
            ses_LeeSesionEscalas(pantalla, cambia);
        }
        ses_Reinicia();
    }, [] { ses_Reinicia(); });
    return 0;
}
