// dalbase.cpp - the base reinforcement labels of a slab mesh (see dalbase.h).
#include "dalbase.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "atrib.h"
#include "dalrotul.h"
#include "diarlopu.h"
#include "fal.h"
#include "listas.h"
#include "obra.h"
#include "panyo.h"
#include "planfpx.h"
#include "rotulos.h"
#include "vdefobra.h"
#include "veassert.h"
#include "vigueta.h"

#define MODULO_FUENTE "dalbase"

#define ALTURA_TEXTO 0.1   // letter height of the slab reinforcement labels (m)
static const char *const PREFIJO = "A.B.: ";

// Both outputs are set to 0 before the number is checked, so they read as no reinforcement when
// FALSO comes back for a slab number below 1. Solid and foundation slabs share the kind letter
// 'L'; only ARM_RETI reads with 'R'.
BOOL dap_lee_armadura_base(char HoV, char IoS, int nLosa, int *indDiam, int *separacion_mm, int tipoMalla)
{
    ASERTO_TEXTO(nLosa > 0, "nLosa > 0");
    ASERTO(tipoMalla == ARM_LOSA_MACIZA || tipoMalla == ARM_LOSA_CIM || tipoMalla == ARM_RETI);
    *indDiam = 0, *separacion_mm = 0;
    if (nLosa <= 0) return FALSO;
    return fal_armadura_base('L', HoV, IoS, nLosa, indDiam, separacion_mm, tipoMalla == ARM_RETI ? 'R' : 'L');
}

// The steel depends on face and foundation only: ARM_RETI takes the same steels as a solid slab,
// and any IoS other than 'S' counts as bottom.
static int acero_de(char IoS, int tipoMalla)
{
    const BOOL cim = tipoMalla == ARM_LOSA_CIM;
    const material_t &m = IoS == 'S' ? (cim ? vdefObra.acero_sup_losas_cimentacion : vdefObra.acero_sup_losas)
                                     : (cim ? vdefObra.acero_inf_losas_cimentacion : vdefObra.acero_inf_losas);
    return m.indice;
}

// The midpoint of the panel's first joist line of the direction, FALSO none.
static BOOL punto_de_linea(panyo_t *pa, char HoV, punto_t *p)
{
    lista_t *l = pa_viguetas(pa);
    const char id = HoV == 'H' ? '2' : '3';
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        const vigueta_t *vt = static_cast<const vigueta_t *>(l_dato(n));
        if (vt_id(vt) != id) continue;
        *p = {(vt->org.x + vt->ext.x) / 2, (vt->org.y + vt->ext.y) / 2};
        return CIERTO;
    }
    // *p is left unset here, so the caller must skip the panel.
    return FALSO;
}

void dap_texto_armadura_base(vplan_salida_t *salida, double angulo, double seno, double coseno,
                             double separacion_carril, char HoV, char IoS, lista_t *panyos, int nMalla,
                             const BYTE *capas, int capa_textos, int tipoMalla, int32_t divEscala)
{
    if (salida == NULL || panyos == NULL) return;
    const BOOL pantalla = capas == NULL;
    // A layer whose pen is 0 gets no labels, and the range test has to come before capas is
    // indexed.
    if (!pantalla && (capa_textos < 0 || capa_textos > 255 || capas[capa_textos] == 0)) return;
    double s = seno, c = coseno;
    int lado = 1;
    // s, c and lado may come back changed. The offsets below use them, not seno and coseno, so
    // that they agree with the angle a given to the text.
    const double a = dap_angulo_texto(HoV, angulo, &s, &c, &lado);
    // across the alignment, to the bars' side (the other one for top bars)
    const double d = 3 * separacion_carril * (IoS == 'S' ? -1 : 1) * lado;
    // With s = 0, c = 1, lado = 1 and lanes of 0.1 m, a bottom label moves by (0, -0.3) and a top
    // one by (0, 0.3).
    const double nx = s * d, ny = -c * d;
    if (pantalla) {
        dap_inicia_rotulos(HoV, angulo, seno, coseno);
        // The loop changes colours label by label and leaves a panel only by continue, so the
        // restoring calls at the end are reached.
        gguardar();
    } else {
        fpx_activa_elemento(salida, (int16_t)capa_textos, (int16_t)capa_textos, capas);
    }
    int nLosa = 0;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        if (pa_lo_malla(pa) != nMalla) continue;
        // Counted before any test that can skip the panel: the number is the slab's place in the
        // mesh file, and counting later would read another slab's reinforcement.
        nLosa++;
        int ind = 0, sep = 0;
        if (!dap_lee_armadura_base(HoV, IoS, nLosa, &ind, &sep, tipoMalla) || sep == 0) continue;
        punto_t p;
        if (!punto_de_linea(pa, HoV, &p)) continue;
        char separacion[30], texto[96];
        dap_texto_separacion(sep, separacion, sizeof separacion);
        snprintf(texto, sizeof texto, "%s %s %s", PREFIJO, dap_nombre_diametro(&vdefObra, ind, IoS, tipoMalla),
                 separacion);
        if (pantalla) {
            const int16_t color = dap_color_diametro(acero_de(IoS, tipoMalla), ind);
            gcolor(color);
            tcolor(color);
        }
        // centred on the point, then moved so that the diameter starts there
        const double paso = 0.8 * ALTURA_TEXTO;
        // A 20-character text moves (10 - 6) * 0.08 = 0.32 m along the reading direction. The 2.0
        // keeps the sum in double; in size_t a short text would wrap instead of going negative.
        const double mover = (strlen(texto) / 2.0 - strlen(PREFIJO)) * paso;
        dap_texto_armado(salida, texto, IoS == 'I', p.x + nx + c * mover, p.y + ny + s * mover, CIERTO, a, s, c,
                         ALTURA_TEXTO, pantalla ? 1 : divEscala);
    }
    if (pantalla) {
        greponer();
        treponer();
    }
}
