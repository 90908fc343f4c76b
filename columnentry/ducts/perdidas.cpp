// perdidas.cpp - pressure losses along a duct path (perdidas.h).
#include "perdidas.h"

#include <cfloat>
#include <vector>

#include "arbobra.h"
#include "entestad.h"
#include "ep2menu.h"
#include "odib.h"
#include "sonido.h"
#include "velopres.h"
#include "veassert.h"
#include "velkspy.h"

// Collects the computed sections along one duct path, adds up their losses and shows them as
// graphs. perdidas_opcion builds the installation on its first event and keeps it in s_inst; each
// click then gives a node, perdidas_camino its path and perdidas_acumula the arrays for the
// dialog. termina is the way out once the installation exists.
#define MODULO_FUENTE "perdidas.cpp (ENTPIL2)"

uint16_t perdidas_camino(cond_nudo_t nudo, cond_instalacion_t *inst, cond_datos_tramo_t **tramos)
{
    *tramos = NULL;
    cond_arbol_t *a = cond_busca_arbol_nudo(nudo, inst, NULL);
    if (a == NULL) return 0;
    std::vector<cond_datos_tramo_t> v;
    // Inserting at the front turns the walk from branch to root into root-first order; the picked
    // branch itself is included.
    for (const cond_arbol_t *p = a; p != NULL; p = p->padre) v.insert(v.begin(), p->rama.datos_tramo);
    // Starts again from the picked branch without adding it twice. At each fork the first child is
    // followed; a leaf adds nothing.
    for (const cond_arbol_t *h = a; h->numArboles > 0;) {
        h = h->arbol[0];
        v.push_back(h->rama.datos_tramo);
    }
    // The count is returned in 16 bits, so a longer path is cut here rather than wrapped.
    if (v.size() > UINT16_MAX) v.resize(UINT16_MAX);
    *tramos = (cond_datos_tramo_t *)mem_calloc(v.size(), sizeof(cond_datos_tramo_t));
    for (size_t i = 0; i < v.size(); i++) (*tramos)[i] = v[i];
    return (uint16_t)v.size();
}

void perdidas_acumula(uint16_t n, const cond_datos_tramo_t *t, double *longitudes, double *velocidades, double *po,
                      double *pt, double *pe)
{
    double previa = 0.0;
    for (uint16_t i = 0; i < n; i++) {
        longitudes[i] = t[i].longitud;
        velocidades[i] = t[i].velocidad;
        // Example: a first section of 0, 0.19 and 0 ends at 0.19. A second with 0.5, 0.2 and -0.1
        // gives po 0.69, pt 0.89 and pe 0.79.
        po[i] = previa + t[i].perdida_singular;
        pt[i] = po[i] + t[i].perdida_rozamiento;
        pe[i] = pt[i] + t[i].recuperacion;
        previa = pe[i];
    }
}

/* ---------------------------------------------------------------- the command */

static BOOL s_construir = CIERTO;
static cond_instalacion_t s_inst;

static void termina(void)
{
    // Frees only what was built, so calling it twice does no harm.
    if (!s_construir) cond_libera_instalacion(&s_inst);
    s_construir = CIERTO;
}

int perdidas_opcion(char tecla, obra_t *obra)
{
    if (s_construir) {
        if (tecla == (char)255) return -1;
        if (!arbobra_instalacion_calculada(obra, &s_inst)) return -1;
        odib_vista_3d(obra, odib_vista() == 0 ? 0 : odib_grupo_vista());
        ente_dibuja_zona();
        s_construir = FALSO;
        return 0;
    }
    if (tecla == (char)255 || tecla == '2') {
        termina();
        return -1;
    }
    if (tecla != '1' || ente_zona_pulsacion() != ENTE_ZONA_DIBUJO) return 0;
    const punto_t p = ente_punto_pulsacion();
    sonido_pitido(SONIDO_DEFECTO);
    double d2 = DBL_MAX;
    cond_nudo_t nudo{};
    BOOL hay = FALSO;
    for (uint16_t i = 0; i < s_inst.numArboles; i++) {
        cond_arbol_t *a = s_inst.arbol[i];
        // FALSO with kind 0 drops the condition on the element: any root origin or leaf end will
        // do.
        if (arbobra_raiz_mas_cercana(FALSO, 0, p.x, p.y, a, obra, arbobra_proyecta_nudo, &d2, &nudo, FALSO))
            hay = CIERTO;
        if (arbobra_hoja_mas_cercana(FALSO, 0, p.x, p.y, a, obra, arbobra_proyecta_nudo, &d2, &nudo, FALSO))
            hay = CIERTO;
    }
    ASERTO(hay);
    if (!hay) return 0;
    cond_datos_tramo_t *tramos = NULL;
    const uint16_t n = perdidas_camino(nudo, &s_inst, &tramos);
    ASERTO_TEXTO(n > 0, "ntramos > 0");
    int16_t aceptado = 1;
    if (n > 0) {
        std::vector<double> l(n), v(n), po(n), pt(n), pe(n);
        perdidas_acumula(n, tramos, l.data(), v.data(), po.data(), pt.data(), pe.data());
        aceptado = velopres_dialogo(n, l.data(), v.data(), po.data(), pt.data(), pe.data());
    }
    mem_free(tramos);
    if (!aceptado) {   // cancelled: the command ends
        termina();
        return -1;
    }
    return 0;
}
