// prueba_dispositivo.h - a generic output device that records every call.
//
// DispositivoPrueba fills every slot of the generic device's callback table
// with a recorder: each call appends one line to `llamadas`, its name and
// its arguments ("linea 1 2 3 4", "color 7", "poligono 1: 0,0 1,0 1,1 0,1",
// "texto 'AB' 2 3 5 0.25 0.25 1 0 0.5 0"), numbers printed with %.10g.
// abre() creates a channel of the kind on it through
// vplan_crea_salida_generica (the channel is current and owns the device;
// the recorder stays the test's).  The destroy callback records "destruye"
// and empties the data field; nothing of the recorder is freed.
//
// Tests that link the output library (velk_output) include it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "vplan.h"
#include "vplgen.h"

class DispositivoPrueba {
public:
    std::vector<std::string> llamadas;

    // A channel of the kind on this device; with `solo` only those callbacks.
    vplan_salida_t *abre(int32_t tipo = SALIDA_PANTALLA, escal_t *escala = NULL,
                         const vplgen_funciones_t *solo = NULL)
    {
        vplgen_funciones_t f = solo != NULL ? *solo : funciones();
        return vplan_crea_salida_generica(tipo, this, escala, &f, destruye);
    }

    // The calls recorded since the last olvida().
    std::string todas() const
    {
        std::string r;
        for (const std::string &l : llamadas) r += l + "\n";
        return r;
    }
    void olvida() { llamadas.clear(); }

    // Every slot recorded.
    static vplgen_funciones_t funciones()
    {
        vplgen_funciones_t f = {};
        f.pluma = [](void *d, BYTE p) { de(d)->anota("pluma %d", p); };
        f.color = [](void *d, BYTE c) { de(d)->anota("color %d", c); };
        f.tipo_linea = [](void *d, BYTE t) { de(d)->anota("tipo_linea %d", t); };
        f.linea = [](void *d, double x1, double y1, double x2, double y2) {
            de(d)->anota("linea %.10g %.10g %.10g %.10g", x1, y1, x2, y2);
        };
        f.circulo = [](void *d, double x, double y, double r, BOOL relleno) {
            de(d)->anota("circulo %.10g %.10g %.10g %d", x, y, r, relleno);
        };
        f.arco = [](void *d, double xc, double yc, double x1, double y1, double x2, double y2) {
            de(d)->anota("arco %.10g %.10g %.10g %.10g %.10g %.10g", xc, yc, x1, y1, x2, y2);
        };
        f.poligono = [](void *d, array_t *puntos, BOOL relleno) {
            std::string t = "poligono " + std::to_string(relleno) + ":";
            for (uint32_t i = 0; i < arr_GetNumElementos(puntos); i++) {
                double x, y;
                arr_GetPunto2D(puntos, i, &x, &y);
                char b[64];
                snprintf(b, sizeof b, " %.10g,%.10g", x, y);
                t += b;
            }
            de(d)->llamadas.push_back(t);
        };
        f.texto = [](void *d, const char *texto, double x, double y, BYTE just, double alto, double ancho,
                     double c, double s, double longitud, BYTE extra) {
            de(d)->anota("texto '%s' %.10g %.10g %d %.10g %.10g %.10g %.10g %.10g %d", texto, x, y, just, alto,
                         ancho, c, s, longitud, extra);
        };
        f.guarda_atributos = [](void *d) { de(d)->anota("guarda"); };
        f.repone_atributos = [](void *d) { de(d)->anota("repone"); };
        f.modo_xor = [](void *d, BOOL m) { de(d)->anota("xor %d", m); };
        f.borra = [](void *d) { de(d)->anota("borra"); };
        f.elipse = [](void *d, double x, double y, double a, double b, double q1, double q2, double q3, int e) {
            de(d)->anota("elipse %.10g %.10g %.10g %.10g %.10g %.10g %.10g %d", x, y, a, b, q1, q2, q3, e);
        };
        f.punto = [](void *d, double x, double y) { de(d)->anota("punto %.10g %.10g", x, y); };
        f.arco_elipse = [](void *d, double x, double y, double a, double b, double t1, double t2, double kx,
                           double ky, double g) {
            de(d)->anota("arco_elipse %.10g %.10g %.10g %.10g %.10g %.10g %.10g %.10g %.10g", x, y, a, b, t1, t2,
                         kx, ky, g);
        };
        return f;
    }

private:
    static DispositivoPrueba *de(void *d) { return static_cast<DispositivoPrueba *>(d); }
    static void destruye(void **d)
    {
        de(*d)->llamadas.push_back("destruye");
        *d = NULL;
    }
    template <typename... A>
    void anota(const char *formato, A... args)
    {
        char b[1024];
        if constexpr (sizeof...(A) == 0) snprintf(b, sizeof b, "%s", formato);
        else snprintf(b, sizeof b, formato, args...);
        llamadas.push_back(b);
    }
};
