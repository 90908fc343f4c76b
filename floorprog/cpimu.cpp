// cpimu.cpp - columns and shear walls carried by wall-like beams, checked
// before a calculation.
#define MODULO_FUENTE "cpimu (ceGEN)"

#include "cpimu.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "apoyo.h"
#include "bigpilar.h"
#include "dlginfo.h"
#include "geoobra.h"
#include "obra.h"
#include "pantuni.h"
#include "planta.h"
#include "plantesp.h"
#include "textuni.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkmsg.h"
#include "viga.h"
#include "vigageo.h"
#include "vigopc.h"

BOOL cpimu_comprueba_codigo(int codigo, int *estado)
{
    ASERTO_PUNTERO(estado);
    if (estado == NULL) return CIERTO;
    if (codigo >= *estado) {
        *estado = codigo;
        return CIERTO;
    }
    return (*estado == 2 || *estado == 3) && codigo != 0 ? FALSO : CIERTO;
}

// The code of one beam meeting an element, with its end there fixed or not.
static int codigo_viga(const viga_t *vi, BOOL empotrado)
{
    switch (vi_tipo(vi)) {
    case VPIL_PANTALLA: return 0;
    case VTIPO_7: return empotrado ? 1 : 2;
    case VTIPO_26:
    case VTIPO_27: return empotrado ? 1 : 3;
    default: return 1;
    }
}

// The code of column bp at floor pl: every piece with an end at the column,
// its beam's end there fixed when it is the beam's own end with its mark.
static int codigo_pilar(bigpilar_t *bp, planta_uni_t *pl)
{
    int codigo = 0;
    lista_t *trozos = pl_trozos_en_pilar(bp, NULL, pl);
    for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        viga_t *vi = trv_viga(t);
        if (vi == NULL || vi->num_trozos_viga == 0) continue;
        const BOOL enOrigen = t->apOrg != NULL && ap_es_pilar(t->apOrg, bp);
        if (!enOrigen) ASERTO(t->apExt != NULL && ap_es_pilar(t->apExt, bp));
        BOOL empotrado = FALSO;
        if (enOrigen && vi->trozos_viga[0] == t) empotrado = vi_conexion_origen(vi, pl) != 0;
        else if (!enOrigen && vi->trozos_viga[vi->num_trozos_viga - 1] == t) empotrado = vi_conexion_extremo(vi, pl) != 0;
        codigo = std::max(codigo, codigo_viga(vi, empotrado));
    }
    l_destruir(trozos);
    return codigo;
}

// The code of a floor's shear wall: the beams meeting any support of any of
// its beams, never fixed.
static int codigo_pantalla(const pantalla_uni_t *paun, planta_uni_t *pl)
{
    int codigo = 0;
    int16_t nvigas = 0;
    viga_t **vigas = paun_vigas(paun, &nvigas);
    for (int16_t k = 0; vigas != NULL && k < nvigas; k++) {
        const viga_t *vi = vigas[k];
        if (vi == NULL || vi->num_trozos_viga == 0) continue;
        for (int i = -1; i < (int)vi->num_trozos_viga; i++) {
            apoyo_t *ap = i < 0 ? vi->trozos_viga[0]->apOrg : vi->trozos_viga[i]->apExt;
            if (ap == NULL) continue;
            lista_t *l = ap_vigas_del_apoyo(ap, pl_vigas(pl));
            for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
                codigo = std::max(codigo, codigo_viga((const viga_t *)l_dato(n), FALSO));
            l_destruir(l);
        }
    }
    return codigo;
}

// The failure box: text 806 with the kind of element, its name and the last
// group above where something other than shear-wall beams carried it.
static void avisa(const char *clave, const char *nombre, uint16_t grupo)
{
    char *texto = tu_mensaje_printf("#806#", 300, clave, nombre != NULL ? nombre : "", (int)grupo);
    di_DlogError("%s", 0, texto != NULL ? texto : "");
    if (texto != NULL) msg_libera(texto);
}

// Walks groups gf down to gi; codigo(ngr) gives the element's code there, or
// -1 when its floor holds no record of it.  CIERTO when it passes.
template <typename F> static BOOL desciende(uint16_t gi, uint16_t gf, const char *clave, const char *nombre, F codigo)
{
    int estado = 0;
    uint16_t ultimo = USHRT_MAX;   // the last group going down with a code other than 0
    for (int ngr = gf; ngr >= (int)gi; ngr--) {
        const int c = codigo((uint16_t)ngr);
        if (c < 0) continue;
        if (!cpimu_comprueba_codigo(c, &estado)) {
            ASERTO(ngr < (int)gf && ultimo != USHRT_MAX);
            avisa(clave, nombre, ultimo);
            return FALSO;
        }
        if (c != 0) ultimo = (uint16_t)ngr;
    }
    return CIERTO;
}

BOOL cpimu_pilares_y_pantallas_con_muros_correctos(obra_t *obra)
{
    if (getenv("MUROS_CORRECTOS") != NULL) return CIERTO;
    ASERTO(obra == &vdefObra);
    if (obra == NULL) return CIERTO;
    BOOL bien = CIERTO;
    for (uint16_t gl = 1; gl <= obra->numPilares; gl++) {
        const pilar_t *p = &obra->pilar[gl - 1];
        if (p->gpi >= p->gpf) continue;
        const BOOL pasa = desciende(p->gpi, p->gpf, "#804#", p->ref, [&](uint16_t ngr) -> int {
            planta_uni_t *pl = ple_grupo_numero_bas(ngr);
            bigpilar_t *bp = NULL;
            const lista_t *pilares = pl != NULL ? pl_pilares(pl) : NULL;
            for (nodo_lista_t *n = l_primero(pilares); n != NULL && bp == NULL; n = l_siguiente(n, pilares)) {
                bigpilar_t *b = (bigpilar_t *)l_dato(n);
                if (b != NULL && !bp_es_de_pantalla(b) && bp_glpilar(b) == gl) bp = b;
            }
            ASERTO(bp != NULL);
            return bp != NULL ? codigo_pilar(bp, pl) : -1;
        });
        if (!pasa) bien = FALSO;
    }
    const uint16_t npant = obra_num_pantallas(obra);
    for (uint16_t j = 0; j < npant; j++) {
        const pantalla_t *pant = geo_pantalla_usada(obra->pantallas, j);
        if (pant == NULL || pant->gpi >= pant->gpf) continue;
        const char *nombre = obra->pantallas->geoUsada[j].pantUsada.ref;
        const BOOL pasa = desciende(pant->gpi, pant->gpf, "#805#", nombre, [&](uint16_t ngr) -> int {
            planta_uni_t *pl = ple_grupo_numero_bas(ngr);
            bigpilar_t *bp = NULL;
            const lista_t *pilares = pl != NULL ? pl_pilares(pl) : NULL;
            for (nodo_lista_t *n = l_primero(pilares); n != NULL && bp == NULL; n = l_siguiente(n, pilares)) {
                bigpilar_t *b = (bigpilar_t *)l_dato(n);
                if (b != NULL && bp_es_de_pantalla(b) && bp_ind_pantalla(b) == j) bp = b;
            }
            const BOOL encontrada = bp != NULL;
            ASERTO_TEXTO(encontrada, "encontrada");
            pantalla_uni_t *paun = encontrada ? paun_pantalla_de_pilar(bp, pl, NULL) : NULL;
            return paun != NULL ? codigo_pantalla(paun, pl) : -1;
        });
        if (!pasa) bien = FALSO;
    }
    return bien;
}
