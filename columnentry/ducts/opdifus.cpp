// opdifus.cpp - the diffuser and the elbows-and-branches commands (opdifus.h).
#include "opdifus.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "arbobra.h"
#include "condarb.h"
#include "dgbifur.h"
#include "dgcodo.h"
#include "dgdifus.h"
#include "dlginfo.h"
#include "entestad.h"
#include "ep2menu.h"
#include "obra.h"
#include "obracond.h"
#include "odib.h"
#include "sonido.h"
#include "veassert.h"

// Places, edits and deletes diffusers, and edits elbows and branch fittings, on duct trees picked
// in the 3D view. Control comes in one event at a time, so everything that must survive between
// events sits in the file's statics. A click becomes a node, the node leads to its branch, a
// dialog works on a copy of the element there, and only an accepted copy is put on the levels of
// the node's group, recorded in the job and redrawn. The two commands hold separate installations:
// s_inst is passed to the shared option-box driver, while s_instElem is built and freed here under
// s_construir.
#define MODULO_FUENTE "opdifus.cpp (ENTPIL2)"

static int s_activa = -1;
static cond_instalacion_t s_inst;
static BOOL s_hayInst = FALSO;
// The template of the new-diffuser step: filled once by the dialog, then reused for each click
// until the step ends.
static cond_dat_difusor_t s_difusor;
// CIERTO while the next event must open the dialog first. Each way out of the new step taken after
// the dialog was accepted sets it back, or the next run would place diffusers with the old
// template unasked.
static BOOL s_pedirPlantilla = CIERTO;

static BOOL hay_punto(char tecla) { return tecla == '1' && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO; }

// Puts (or with quitar takes away) the diffuser at the node on every level
// of its group; the element of the last branch, on the diffuser's side, is
// written back to the job.
static void opdifus_aplica_en_grupo(BOOL quitar, const cond_dat_difusor_t *datos, cond_nudo_t nudo, obra_t *obra)
{
    const uint16_t g = arbobra_asoc_de_nivel(obra, nudo.nivel);
    uint32_t n0 = nudo.nivel, n1 = nudo.nivel;
    // USHRT_MAX stands for a level without a group, and the range then stays at the picked level
    // alone.
    if (g != USHRT_MAX) n0 = obra->puntos->PunAsoc[g].primerNivel, n1 = obra->puntos->PunAsoc[g].ultimoNivel;
    BOOL incorporado = FALSO;
    cond_arbol_t *ultimo = NULL;
    int16_t en_origen = 0;
    // The counter is wider than the 16-bit levels, so the <= test can still end the loop if the
    // last level is 65535.
    for (uint32_t n = n0; n <= n1; n++) {
        const cond_nudo_t k = cond_nudo(nudo.nudo, (uint16_t)n, nudo.base);
        cond_arbol_t *a = cond_busca_arbol_nudo(k, &s_inst, NULL);
        // A level of the group may lack this node; it is skipped, and only the picked level is
        // required to have it.
        if (a == NULL) continue;
        a = cond_busca_rama_nudo(k, cond_raiz(a));
        if (a == NULL) continue;
        if (n == nudo.nivel) incorporado = CIERTO;
        if (quitar) cond_quita_difusor(k, a, &en_origen);
        else cond_pon_difusor(k, a, datos, &en_origen);
        // ultimo and en_origen are set in the same pass, so after the loop both speak of the same
        // branch. Saving one without the other could write the wrong end.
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
    // One best distance serves all trees. Reset per tree, it would let a later tree win with a
    // farther node.
    double d2 = DBL_MAX;
    BOOL hay = FALSO;
    for (uint16_t i = 0; i < s_inst.numArboles; i++) {
        cond_arbol_t *a = s_inst.arbol[i];
        if (solo_admiten && !cond_arbol_admite_difusor(a)) continue;
        if (arbobra_raiz_mas_cercana(CIERTO, tipo, p.x, p.y, a, obra, arbobra_proyecta_nudo, &d2, nudo, FALSO))
            hay = CIERTO;
        if (arbobra_hoja_mas_cercana(CIERTO, tipo, p.x, p.y, a, obra, arbobra_proyecta_nudo, &d2, nudo, FALSO))
            hay = CIERTO;
    }
    return hay;
}

// Runs in two phases. With s_pedirPlantilla set, the event only opens the dialog and is not used
// as a click; afterwards each click places s_difusor. It gives 0 to go on, 2 after a placement
// that leaves room for another, 1 when the step is over, and -1 on cancel.
static int opdifus_nuevo(char tecla, obra_t *obra)
{
    if (s_pedirPlantilla) {
        // The cast matters: where char is signed, a tecla holding 255 compares as -1 and would
        // never equal the int 255.
        if (tecla == (char)255) return -1;
        if (!cond_instalacion_admite_difusor(&s_inst)) {
            di_DlogInfo("#422#");
            return 1;
        }
        cond_datos_ventilador_t d;   // the diffuser's default, despite its name
        obra_datos_ventilador_defecto(&d);
        // Clears the remaining fields first, so that nothing from an earlier run shows up in the
        // dialog beside the default flow.
        s_difusor = cond_dat_difusor_t{};
        s_difusor.caudal = d.valor;
        if (!dgdifus_dialogo(&s_difusor)) return 1;
        s_pedirPlantilla = FALSO;
        return 0;
    }
    // The end button reopens the dialog: accepted, placing goes on with the new data; cancelled,
    // the step ends.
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
    // The click test comes first because elige_extremo beeps and reads the pointer, which only
    // makes sense for a point in the drawing zone.
    if (!hay_punto(tecla) || !elige_extremo(obra, ELEM_NINGUNO, CIERTO, &nudo)) return 0;
    opdifus_aplica_en_grupo(FALSO, &s_difusor, nudo, obra);
    if (cond_instalacion_admite_difusor(&s_inst)) return 2;
    s_pedirPlantilla = CIERTO;
    return 1;
}

// Shared body of edit and delete. Both look for ends that already hold a diffuser, without asking
// whether the tree admits another one.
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
        // A root can hold its diffuser at its start; in that case the data is read from
        // elem_origen, otherwise from the branch's far end.
        const BOOL origen = a->padre == NULL && cond_mismo_nudo(nudo, a->rama.inic);
        // v is a copy, so a cancelled dialog leaves the tree as it was.
        cond_dat_difusor_t v = origen ? a->rama.seccion.elem_origen.datos.difusor : a->rama.seccion.elem_extremo.datos.difusor;
        if (!dgdifus_dialogo(&v)) return 0;
        opdifus_aplica_en_grupo(FALSO, &v, nudo, obra);
        return 2;
    }
    opdifus_aplica_en_grupo(CIERTO, NULL, nudo, obra);
    // With the last diffuser gone there is nothing left to delete, and 1 ends the step.
    return cond_hay_difusores(&s_inst) ? 2 : 1;
}

static int opdifus_edita(char tecla, obra_t *obra) { return opdifus_edita_o_borra(tecla, obra, FALSO); }
static int opdifus_borra(char tecla, obra_t *obra) { return opdifus_edita_o_borra(tecla, obra, CIERTO); }

int opdifus_opcion(char tecla, obra_t *obra)
{
    // The order must match the box: new, edit, delete.
    static const arbobra_paso_t opciones[3] = {opdifus_nuevo, opdifus_edita, opdifus_borra};
    return arbobra_opcion_caja_3d(tecla, obra, &s_activa, &s_inst, &s_hayInst, "#421#", "#418#", cond_hay_difusores,
                                  opciones);
}

/* ---------------------------------------------------------------- elbows and branches */

static BOOL s_construir = CIERTO;
// Holds trees only while s_construir is FALSO; the two flags change together with the build and
// the release.
static cond_instalacion_t s_instElem;

// The branch of the tree ending at the node.
static cond_arbol_t *rama_que_acaba(cond_nudo_t nudo, cond_arbol_t *a)
{
    // Only the far end is compared, so the start of a root never matches. The branch itself is
    // tested before its children, depth first.
    if (cond_mismo_nudo(nudo, a->rama.final)) return a;
    for (uint16_t i = 0; i < a->numArboles; i++) {
        cond_arbol_t *r = rama_que_acaba(nudo, a->arbol[i]);
        if (r != NULL) return r;
    }
    return NULL;
}

// Half the sides of a section: a circle's half diameter twice.
static void mitades(const cond_seccion_t *s, double *a, double *b)
{
    *a = s->ancho / 2;
    *b = s->tipoConductoVert == COND_CIRCULAR ? s->ancho / 2 : s->alto / 2;
}

// Offers the radius with the angle of the single child, and stores it in e only if accepted.
static BOOL opdifus_dialogo_codo(const cond_arbol_t *a, cond_elemento_t *e)
{
    ASERTO_TEXTO(a->numArboles == 1, "arbol->numArboles == 1");
    if (a->numArboles != 1) return FALSO;
    const double ang = arbobra_angulo_origen(a->arbol[0]);
    double radio = e->datos.codo.radio;
    if (!dgcodo_dialogo(a->rama.seccion.ancho, std::cos(ang), std::sin(ang), &radio)) return FALSO;
    e->datos.codo.radio = radio;
    return CIERTO;
}

static BOOL opdifus_dialogo_derivacion(const cond_arbol_t *a, cond_elemento_t *e)
{
    ASERTO_TEXTO(a->numArboles == 2, "arbol->numArboles == 2");
    if (a->numArboles != 2) return FALSO;
    // The child that goes straight on has an angle of about 0 and is the main one; the tolerance
    // absorbs rounding. With child angles pi/2 and 0, primera is FALSO, so principal is arbol[1]
    // and secundaria arbol[0].
    const BOOL primera = std::fabs(arbobra_angulo_origen(a->arbol[0])) < 0.0001 ? CIERTO : FALSO;
    const cond_arbol_t *principal = a->arbol[primera ? 0 : 1], *secundaria = a->arbol[primera ? 1 : 0];
    double hw, hh, se, sf, pw, ph;
    mitades(&a->rama.seccion, &hw, &hh);
    mitades(&secundaria->rama.seccion, &se, &sf);
    mitades(&principal->rama.seccion, &pw, &ph);
    const double ang = arbobra_angulo_origen(secundaria);
    double radio = e->datos.codo.radio, valor2 = e->datos.codo.valor2;
    if (!dgbifur_dialogo(hw, hh, se, sf, pw, ph, std::cos(ang), std::sin(ang), &radio, &valor2)) return FALSO;
    // A branch fitting keeps its values in the codo member too, with valor2 beside the radius.
    e->datos.codo.radio = radio;
    e->datos.codo.valor2 = valor2;
    return CIERTO;
}

// The end element put at the node on every level of its group; the last
// branch's written back to the job.
static void opdifus_copia_elemento_en_grupo(const cond_elemento_t *e, cond_nudo_t nudo, obra_t *obra)
{
    const uint16_t g = arbobra_asoc_de_nivel(obra, nudo.nivel);
    uint32_t n0 = nudo.nivel, n1 = nudo.nivel;
    if (g != USHRT_MAX) n0 = obra->puntos->PunAsoc[g].primerNivel, n1 = obra->puntos->PunAsoc[g].ultimoNivel;
    cond_arbol_t *ultimo = NULL;
    for (uint32_t n = n0; n <= n1; n++) {
        const cond_nudo_t k = cond_nudo(nudo.nudo, (uint16_t)n, nudo.base);
        for (uint16_t i = 0; i < s_instElem.numArboles; i++) {
            // The trees are searched in turn and the first branch ending at k takes the element;
            // the break then moves on to the next level.
            cond_arbol_t *a = rama_que_acaba(k, s_instElem.arbol[i]);
            if (a == NULL) continue;
            a->rama.seccion.elem_extremo = *e;
            ultimo = a;
            break;
        }
    }
    // One save is enough for a horizontal segment, since its single record gives a branch on each
    // level of the group.
    if (ultimo != NULL) arbobra_graba_elemento(ultimo, FALSO, obra);
    ente_dibuja_zona();
}

// The nearest branch end holding an elbow or a branch fitting, its dialog,
// and the change applied: 0 nothing, 2 changed.
static int opdifus_elige_nudo(obra_t *obra)
{
    const punto_t p = ente_punto_pulsacion();
    sonido_pitido(SONIDO_DEFECTO);
    double d2 = DBL_MAX;
    cond_nudo_t nudo{};
    BOOL hay = FALSO;
    for (uint16_t i = 0; i < s_instElem.numArboles; i++)
        for (uint32_t tipo : {(uint32_t)ELEM_CODO, (uint32_t)ELEM_DERIVACION})
            if (arbobra_final_mas_cercano(CIERTO, tipo, p.x, p.y, s_instElem.arbol[i], obra, arbobra_proyecta_nudo,
                                          &d2, &nudo, FALSO))
                hay = CIERTO;
    if (!hay) {
        sonido_pitido(SONIDO_AVISO);
        return 0;
    }
    cond_arbol_t *a = NULL;
    for (uint16_t i = 0; i < s_instElem.numArboles && a == NULL; i++) a = rama_que_acaba(nudo, s_instElem.arbol[i]);
    ASERTO_TEXTO(a != NULL, "arbol != NULL");
    if (a == NULL) return 0;
    // A copy again: the dialogs change e, and the tree sees it only through the group copy below.
    cond_elemento_t e = a->rama.seccion.elem_extremo;
    BOOL aceptado = FALSO;
    // The search admitted two kinds only, so whatever is not an elbow is a branch fitting.
    if (e.tipo == ELEM_CODO) aceptado = opdifus_dialogo_codo(a, &e);
    else aceptado = opdifus_dialogo_derivacion(a, &e);
    if (!aceptado) return 0;
    opdifus_copia_elemento_en_grupo(&e, nudo, obra);
    return 2;
}

int opdifus_opcion_elementos(char tecla, obra_t *obra)
{
    if (s_construir) {
        if (tecla == (char)255) return -1;
        if (!arbobra_instalacion_calculada(obra, &s_instElem)) return -1;
        // Built but of no use here: it must be freed before leaving, because s_construir is still
        // CIERTO and the next start would build over it.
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
        // Free first, then set the flag, so that the next event builds from the job again.
        cond_libera_instalacion(&s_instElem);
        s_construir = CIERTO;
        return tecla == '2' ? 0 : -1;
    }
    if (!hay_punto(tecla)) return 0;
    return opdifus_elige_nudo(obra);
}
