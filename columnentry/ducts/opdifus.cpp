// opdifus.cpp - the diffuser and the elbows-and-branches commands (opdifus.h).
#include "opdifus.h"

#include <cfloat>
#include <climits>

#include "arbobra.h"
#include "condarb.h"
#include "dgdifus.h"
#include "dlginfo.h"
#include "entestad.h"
#include "ep2menu.h"
#include "obra.h"
#include "obracond.h"
#include "odib.h"
#include "sonido.h"
#include "veassert.h"

#define MODULO_FUENTE "opdifus.cpp (ENTPIL2)"

static int s_activa = -1;
static cond_instalacion_t s_inst;
static BOOL s_hayInst = FALSO;
static cond_dat_difusor_t s_difusor;
static BOOL s_pedirPlantilla = CIERTO;

static void libera(void)
{
    if (s_hayInst) cond_libera_instalacion(&s_inst);
    s_hayInst = FALSO;
}

static BOOL hay_punto(char tecla) { return tecla == '1' && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO; }

// Puts (or with quitar takes away) the diffuser at the node on every level
// of its group; the element of the last branch, on the diffuser's side, is
// written back to the job.
static void opdifus_aplica_en_grupo(BOOL quitar, const cond_dat_difusor_t *datos, cond_nudo_t nudo, obra_t *obra)
{
    const uint16_t g = arbobra_asoc_de_nivel(obra, nudo.nivel);
    uint32_t n0 = nudo.nivel, n1 = nudo.nivel;
    if (g != USHRT_MAX) n0 = obra->puntos->PunAsoc[g].primerNivel, n1 = obra->puntos->PunAsoc[g].ultimoNivel;
    BOOL incorporado = FALSO;
    cond_arbol_t *ultimo = NULL;
    int16_t en_origen = 0;
    for (uint32_t n = n0; n <= n1; n++) {
        const cond_nudo_t k = cond_nudo(nudo.nudo, (uint16_t)n, nudo.base);
        cond_arbol_t *a = cond_busca_arbol_nudo(k, &s_inst, NULL);
        if (a == NULL) continue;
        a = cond_busca_rama_nudo(k, cond_raiz(a));
        if (a == NULL) continue;
        if (n == nudo.nivel) incorporado = CIERTO;
        if (quitar) cond_quita_difusor(k, a, &en_origen);
        else cond_pon_difusor(k, a, datos, &en_origen);
        ultimo = a;
    }
    ASERTO_TEXTO(incorporado, "incorporado == CIERTO");
    if (ultimo != NULL) arbobra_graba_elemento(ultimo, en_origen ? CIERTO : FALSO, obra);
    ente_dibuja_zona();
}

// The nearest root origin or leaf end whose element is of kind tipo, over
// the trees (only those admitting a diffuser with solo_admiten).
static BOOL elige_extremo(obra_t *obra, uint32_t tipo, BOOL solo_admiten, cond_nudo_t *nudo)
{
    const punto_t p = ente_punto_pulsacion();
    sonido_pitido(SONIDO_DEFECTO);
    double d2 = DBL_MAX;
    BOOL hay = FALSO;
    for (uint16_t i = 0; i < s_inst.numArboles; i++) {
        cond_arbol_t *a = s_inst.arbol[i];
        if (solo_admiten && !cond_arbol_admite_difusor(a)) continue;
        if (arbobra_raiz_mas_cercana(CIERTO, tipo, p.x, p.y, a, obra, arbobra_proyecta_oblicua, &d2, nudo, FALSO))
            hay = CIERTO;
        if (arbobra_hoja_mas_cercana(CIERTO, tipo, p.x, p.y, a, obra, arbobra_proyecta_oblicua, &d2, nudo, FALSO))
            hay = CIERTO;
    }
    return hay;
}

static int opdifus_nuevo(char tecla, obra_t *obra)
{
    if (s_pedirPlantilla) {
        if (tecla == (char)255) return -1;
        if (!cond_instalacion_admite_difusor(&s_inst)) {
            di_DlogInfo("#422#");
            return 1;
        }
        cond_datos_ventilador_t d;   // the diffuser's default, despite its name
        obra_datos_ventilador_defecto(&d);
        s_difusor = cond_dat_difusor_t{};
        s_difusor.caudal = d.valor;
        if (!dgdifus_dialogo(&s_difusor)) return 1;
        s_pedirPlantilla = FALSO;
        return 0;
    }
    if (tecla == '2') {
        if (dgdifus_dialogo(&s_difusor)) return 0;
        s_pedirPlantilla = CIERTO;
        return 1;
    }
    if (tecla == (char)255) {
        s_pedirPlantilla = CIERTO;
        return -1;
    }
    cond_nudo_t nudo{};
    if (!hay_punto(tecla) || !elige_extremo(obra, ELEM_NINGUNO, CIERTO, &nudo)) return 0;
    opdifus_aplica_en_grupo(FALSO, &s_difusor, nudo, obra);
    if (cond_instalacion_admite_difusor(&s_inst)) return 2;
    s_pedirPlantilla = CIERTO;
    return 1;
}

static int opdifus_edita_o_borra(char tecla, obra_t *obra, BOOL borra)
{
    if (tecla == (char)255) return -1;
    if (tecla == '2') return 1;
    cond_nudo_t nudo{};
    if (!hay_punto(tecla) || !elige_extremo(obra, ELEM_DIFUSOR, FALSO, &nudo)) return 0;
    if (!borra) {
        cond_arbol_t *a = cond_busca_arbol_nudo(nudo, &s_inst, NULL);
        if (a != NULL) a = cond_busca_rama_nudo(nudo, cond_raiz(a));
        ASERTO_TEXTO(a != NULL, "arbol != NULL");
        if (a == NULL) return 0;
        const BOOL origen = a->padre == NULL && cond_mismo_nudo(nudo, a->rama.inic);
        cond_dat_difusor_t v = origen ? a->rama.seccion.elem_origen.datos.difusor : a->rama.seccion.elem_extremo.datos.difusor;
        if (!dgdifus_dialogo(&v)) return 0;
        opdifus_aplica_en_grupo(FALSO, &v, nudo, obra);
        return 2;
    }
    opdifus_aplica_en_grupo(CIERTO, NULL, nudo, obra);
    return cond_hay_difusores(&s_inst) ? 2 : 1;
}

int opdifus_opcion(char tecla, obra_t *obra)
{
    if (s_activa < 0) {
        if (tecla == (char)255) return -1;
        libera();
        s_activa = arbobra_caja_vista_3d(obra, &s_inst, &s_hayInst, "#421#", "#418#", cond_hay_difusores);
        if (s_activa <= 0) {
            s_activa = -1;
            libera();
            return -1;
        }
        tecla = 0;   // the event that opened the box is spent
    }
    int r = 0;
    switch (s_activa) {
    case 1: r = opdifus_nuevo(tecla, obra); break;
    case 2: r = opdifus_edita_o_borra(tecla, obra, FALSO); break;
    default: r = opdifus_edita_o_borra(tecla, obra, CIERTO); break;
    }
    if (r == -1 || r == 1) {
        s_activa = -1;
        libera();
    }
    return r == -1 ? -1 : 0;
}

/* ---------------------------------------------------------------- elbows and branches */

static BOOL s_construir = CIERTO;
static cond_instalacion_t s_instElem;

int opdifus_opcion_elementos(char tecla, obra_t *obra)
{
    if (s_construir) {
        if (tecla == (char)255) return -1;
        if (!arbobra_instalacion_calculada(obra, &s_instElem)) return -1;
        if (!cond_hay_codos_o_derivaciones(&s_instElem)) {
            di_DlogInfo("#423#");
            cond_libera_instalacion(&s_instElem);
            return -1;
        }
        odib_vista_3d(obra, odib_vista() == 0 ? 0 : odib_grupo_vista());
        ente_dibuja_zona();
        s_construir = FALSO;
        return 0;
    }
    if (tecla == (char)255 || tecla == '2') {
        cond_libera_instalacion(&s_instElem);
        s_construir = CIERTO;
        return tecla == '2' ? 0 : -1;
    }
    if (!hay_punto(tecla)) return 0;
    sonido_pitido(SONIDO_DEFECTO);
    ep_no_disponible();   // the elbow and branch dialogs
    return 0;
}
