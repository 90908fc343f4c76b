// csmsel.cpp - selection, erase, assign and edit of annotations (csmsel.h).
#define MODULO_FUENTE "csmsel (COSMETIC)"

#include "csmsel.h"

#include <climits>
#include <cstring>

#include "csmdet.h"
#include "csmdib.h"
#include "csmnue.h"
#include "dlginfo.h"
#include "rcpselec.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkmsg.h"
#include "velkdgen.h"
#include "velkspy.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- the highlight */

static uint32_t s_numSeleccionadas = 0;
// The annotation highlighted at the moment, borrowed from the record. It has to be dropped before
// that annotation is freed, or the next csm_marca would draw and change released memory.
static csm_entidad_t *s_actual = NULL;
// The part used for the last drawing of s_actual; the same part is needed to remove that drawing
// by exclusive-or.
static int16_t s_parteActual = 0;
// The estado that s_actual goes back to when the highlight leaves it.
static int s_estadoAnterior = 0;
static double s_tam = 0.0;

void csm_marca_pon_tam(double tam) { s_tam = tam; }

// Four uses share this function. With no entity and both flags 0 it forgets everything without
// drawing; with only marcar it takes the highlight away and returns the count; with an entity and
// marcar 0 it highlights; with both flags 1 it toggles the selection. An annotation at estado 0
// becomes 4 under the cursor and 1 when clicked, and stays at 1 when the cursor leaves.
uint32_t csm_marca(vplan_salida_t *salida, cosmetica_t *cosmetica, csm_entidad_t *entidad, int16_t marcar,
                   int16_t parte, int16_t seleccionar)
{
    if (entidad == NULL && !marcar && !seleccionar) {
        s_numSeleccionadas = 0;
        s_actual = NULL;
        return 0;
    }
    if (marcar && !seleccionar) ASERTO_TEXTO(entidad == NULL, "entidad==NULL");
    // The cursor is still on the same part, so nothing is redrawn and the estado is not advanced a
    // second time.
    if (entidad != NULL && entidad == s_actual && !marcar && parte == s_parteActual) return s_numSeleccionadas;
    int16_t opcion = 0;
    if (cosmetica != NULL) csm_tipo_y_opcion(&cosmetica->defecto, NULL, &opcion);
    // Takes the highlight off the previous annotation. If the option in force is 1, a change of
    // part within the same annotation counts as leaving it too.
    if (s_actual != NULL && (s_actual != entidad || (opcion == 1 && parte != s_parteActual))) {
        csm_dibuja_xor(salida, s_actual, s_tam, s_parteActual);
        // The estado must change between the two drawings: the first removes the highlighted form,
        // the second puts the former one back.
        s_actual->estado = s_estadoAnterior;
        csm_dibuja_xor(salida, s_actual, s_tam, s_parteActual);
    }
    s_actual = entidad;
    // Ends the highlight but keeps the count, which is how the erase and assign questions learn
    // how many are selected.
    if (entidad == NULL) {
        s_estadoAnterior = 0;
        s_parteActual = 0;
        return s_numSeleccionadas;
    }
    // Estado 3 is given by asignar_comienza to annotations that already have the default style,
    // and these can be neither highlighted nor selected.
    if (entidad->estado == 3) {
        ERROR_INTERNO();
        return s_numSeleccionadas;
    }
    if (marcar && seleccionar) {
        // A highlighted annotation was drawn with s_parteActual, so it is removed with that part
        // before parte replaces it.
        csm_dibuja_xor(salida, entidad, s_tam, s_parteActual);
        s_parteActual = parte;
        // Estados 0 and 4 are the unselected ones, plain and highlighted; 1 and 2 are the selected
        // pair and go back to 0.
        if (entidad->estado == 0 || entidad->estado == 4) {
            entidad->estado = 1;
            s_numSeleccionadas++;
        } else {
            entidad->estado = 0;
            // The count is unsigned, so the test keeps it from wrapping round below 0.
            if (s_numSeleccionadas > 0) s_numSeleccionadas--;
        }
        // Makes the new selection the state to go back to; otherwise moving the cursor away would
        // undo the click.
        s_estadoAnterior = entidad->estado;
        csm_dibuja_xor(salida, entidad, s_tam, parte);
        return s_numSeleccionadas;
    }
    s_parteActual = parte;
    s_estadoAnterior = entidad->estado;
    csm_dibuja_xor(salida, entidad, s_tam, parte);
    // Indexed by the current estado, which must be 0 to 4: a plain annotation goes 0 to 4 and a
    // selected one 1 to 2, while 2 and 4 go back.
    static const int siguiente[] = {4, 2, 1, 3, 0};
    entidad->estado = siguiente[entidad->estado];
    csm_dibuja_xor(salida, entidad, s_tam, parte);
    return s_numSeleccionadas;
}

/* ---------------------------------------------------------------- shared */

static csm_punto_t cp(const punto_t *p) { return csm_punto_t{p->x, p->y}; }

// Looks only among annotations of the current kind; NULL means that none was found. The zone is
// passed on only when the caller asks for it.
static csm_entidad_t *elige(cosmetica_t *c, const punto_t *p, double tolerancia, int16_t *zona)
{
    const int tipo = csm_tipo_actual(c);
    int16_t z = 0;
    csm_entidad_t *e = csm_mas_cercana(cp(p), c, &tipo, &z, tolerancia);
    if (zona != NULL) *zona = z;
    return e;
}

// Accepts estado 1 alone. A selected annotation under the cursor has estado 2 and would be missed,
// so the highlight has to be removed before searching with this test.
static BOOL seleccionada(void *elemento, void *)
{
    return elemento != NULL && ((csm_entidad_t *)elemento)->estado == 1 ? CIERTO : FALSO;
}

// Every annotation back to estado 0 on the screen: details through their
// marker (part 5), the rest whole.
static void deselecciona(vplan_salida_t *salida, cosmetica_t *c, double tam)
{
    // Kinds other than details are left to csm_deselecciona.
    if (csm_tipo_actual(c) != CSM_DETALLE) {
        csm_deselecciona(salida, c, tam);
        return;
    }
    const uint32_t n = csm_num_entidades(c);
    for (uint32_t i = 0; i < n; i++) {
        csm_entidad_t *e = csm_entidad(c, i);
        if (e->tipo != CSM_DETALLE) continue;
        csm_dibuja_xor(salida, e, tam, 5);
        e->estado = 0;
        csm_dibuja_xor(salida, e, tam, 5);
    }
}

// The question that closes erase and assign: 0 apply, 1 leave, 2 go on.
static int16_t pregunta(const char *titulo, const char *boton0, const char *boton1, uint32_t cuenta)
{
    // The expanded labels must live until the dialog closes and are released afterwards; the third
    // label comes from di_TextoContinuar and is not released here.
    char *b0 = msg_expande_entorno(boton0), *b1 = msg_expande_entorno(boton1);
    const char *botones[] = {b0, b1, di_TextoContinuar(-1)};
    const int16_t r = di_DlogBotones(titulo, 2, "#1667#", 3, botones, CIERTO, (unsigned long)cuenta);
    msg_libera(b0);
    msg_libera(b1);
    return r;
}

/* ---------------------------------------------------------------- erase */

static BOOL s_confirmarBorrado = FALSO;

// Erases and compacts in one pass, keeping the order of the rest. With A B C D, B and D selected,
// first index 1 and count 2: B is freed, C moves to slot 1, D is freed, and the array is cut to A
// C.
void csm_borra_seleccionadas(vplan_salida_t *salida, cosmetica_t *cosmetica, double tam, uint32_t PrimerSeleccionado,
                             uint32_t numeroSelecciones)
{
    ASERTO_TEXTO(cosmetica != NULL, "cosmetica");
    ASERTO_TEXTO(PrimerSeleccionado != ULONG_MAX && PrimerSeleccionado != UINT32_MAX,
                 "PrimerSeleccionado != ULONG_MAX");
    ASERTO_TEXTO(numeroSelecciones > 0, "numeroSelecciones > 0");
    if (cosmetica == NULL || numeroSelecciones == 0) return;
    const uint32_t n = csm_num_entidades(cosmetica);
    uint32_t quedan = PrimerSeleccionado, borradas = 0;
    for (uint32_t i = PrimerSeleccionado; i < n; i++) {
        csm_entidad_t *e = csm_entidad(cosmetica, i);
        // Stops erasing at the given count, though the loop goes on to the end because the
        // remaining annotations still have to move down.
        if (borradas < numeroSelecciones && e->estado == 1) {
            // Takes the drawing off the screen while the data needed to draw it still exists.
            csm_dibuja_xor(salida, e, tam, 0);
            csm_libera_entidad(e);
            borradas++;
            continue;
        }
        if (quedan != i) arr_SetPuntero(cosmetica->entidades, quedan, e);
        quedan++;
    }
    if (quedan != n) {
        // The tail still holds pointers to freed annotations or to ones already moved down, so it
        // is cleared before the array is shortened.
        for (uint32_t i = quedan; i < n; i++) arr_SetPuntero(cosmetica->entidades, i, NULL);
        arr_ReducirPunteros(cosmetica->entidades, quedan, NULL);
    }
}

// The erase question; CIERTO when the operation is to finish.
static BOOL confirma_borrado(vplan_salida_t *salida, cosmetica_t *c, double tam)
{
    // Takes the highlight off first, which turns a selected annotation under the cursor from
    // estado 2 back to 1, so the search finds it, and leaves no pointer to an annotation about to
    // be freed.
    const uint32_t cuenta = csm_marca(salida, c, NULL, 1, 0, 0);
    int32_t primero = -1;
    // With nothing selected there is nothing to ask, and the operation may finish.
    if (!arr_ExisteEstructura(c->entidades, NULL, seleccionada, &primero) || cuenta == 0) {
        s_confirmarBorrado = FALSO;
        return CIERTO;
    }
    switch (pregunta("#1666#", "#1664#", "#1665#", cuenta)) {
    case 0:
        csm_borra_seleccionadas(salida, c, tam, (uint32_t)primero, cuenta);
        // Resets the count, which would otherwise still include the erased annotations.
        csm_marca(salida, c, NULL, 0, 0, 0);
        s_confirmarBorrado = FALSO;
        return CIERTO;
    // Leaves without erasing; the selected annotations are set back later by borrar_termina.
    case 1: s_confirmarBorrado = FALSO; return CIERTO;
    default: return FALSO;
    }
}

static void borrar_comienza(rcpOpc *, vplan_salida_t *, void *, void *) { s_confirmarBorrado = CIERTO; }

static void borrar_dibuja(void *datos, void *, vplan_salida_t *salida, const punto_t *p, int16_t borrar)
{
    // Calls that ask to remove the drawing are ignored, since csm_marca itself takes off the old
    // highlight when the next one is set.
    if (borrar || p == NULL) return;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    csm_entidad_t *e = elige(c, p, 0.0, NULL);
    if (e != NULL) csm_marca(salida, c, e, 0, e->tipo == CSM_DETALLE ? 2 : 0, 0);
}

// A second click on the same annotation takes it out of the selection again.
static void borrar_selecciona(rcpOpc *, vplan_salida_t *salida, void *datos, void *, const punto_t *p)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    csm_entidad_t *e = elige(c, p, 0.0, NULL);
    if (e == NULL) {
        di_DlogInfoEntorno("#1669#");
        return;
    }
    csm_marca(salida, c, e, 1, e->tipo == CSM_DETALLE ? 2 : 0, 1);
}

// Cancel is also the way to close the selection: it asks the question and returns 0 when the user
// chooses to go on, which keeps the option running.
static int16_t borrar_anula(rcpOpc *, vplan_salida_t *salida, void *datos, void *)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return 1;
    return confirma_borrado(salida, c, s_tam) ? 1 : 0;
}

static int16_t borrar_termina(rcpOpc *, vplan_salida_t *salida, void *datos, void *)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return 1;
    // Asks only if borrar_anula has not already settled the matter. The answer to go on cannot
    // hold back the finish here: nothing is erased and the selection is dropped.
    if (s_confirmarBorrado) {
        (void)confirma_borrado(salida, c, s_tam);
        s_confirmarBorrado = FALSO;
    }
    // The highlight is forgotten before the estados are reset, so no later call can give an
    // annotation the estado it had before.
    csm_marca(salida, c, NULL, 0, 0, 0);
    deselecciona(salida, c, s_tam);
    return 1;
}

// There is no option data; the marker size goes into s_tam, from where the erase callbacks read
// it.
rcpOpc *csm_opcion_borrar(int16_t id, double tam)
{
    csm_marca_pon_tam(tam);
    return rcpselec_Crear(id, NULL, borrar_comienza, borrar_termina, borrar_selecciona, borrar_anula, borrar_dibuja,
                          NULL, NULL, NULL);
}

/* ---------------------------------------------------------------- assign */

#define TIPO_ASIGNAR "struct DatosAsignar_t *"

typedef struct {
    // 1 while the question is still to be asked; cleared once it is settled, so that the finish
    // does not repeat it.
    int16_t confirmar;
    double tam;
} DatosAsignar_t;

// The callbacks use the result without a test, so the option must have been created with
// TIPO_ASIGNAR data.
static DatosAsignar_t *asignar_de(void *datosOpc)
{
    return (DatosAsignar_t *)dgen_datos((const dgen_t *)datosOpc, TIPO_ASIGNAR);
}

// Compares only the fields that csm_asigna_seleccionadas would change, so a true result means that
// assigning would alter nothing. A dimension's fixed value plays no part. The two lists of fields
// must be kept in step.
BOOL csm_tiene_estilo_defecto(const cosmetica_t *c, const csm_entidad_t *e)
{
    const csm_defecto_t &d = c->defecto;
    switch (e->tipo) {
    case CSM_ACOTACION: {
        const csm_acotacion_t *a = (const csm_acotacion_t *)e->datos;
        return a->grosor == d.cota_grosor && a->tamanyo == d.cota_tamanyo && a->unidad == d.cota_unidad &&
               a->decimales == d.cota_decimales && a->terminacion == d.cota_terminacion;
    }
    case CSM_LINEA: return ((const csm_linea_t *)e->datos)->grosor == d.linea_grosor;
    case CSM_TEXTO_PUNTO: {
        const csm_texto_punto_t *t = (const csm_texto_punto_t *)e->datos;
        return t->grosor == d.texto_grosor && t->tamanyo == d.texto_tamanyo;
    }
    case CSM_DETALLE: {
        const csm_detalle_t *x = (const csm_detalle_t *)e->datos;
        // A missing default name is compared as an empty string, the same form in which the
        // assignment would store it.
        return strcmp(x->nombre, d.detalle_nombre != NULL ? d.detalle_nombre : "") == 0 &&
               x->escala == d.detalle_escala;
    }
    case CSM_ARCO: return ((const csm_arco_t *)e->datos)->grosor == d.arco_grosor;
    default: ERROR_INTERNO(); return FALSO;
    }
}

void csm_asigna_seleccionadas(vplan_salida_t *salida, cosmetica_t *cosmetica, double tam, uint32_t PrimerSeleccionado,
                              uint32_t numeroSelecciones)
{
    ASERTO_TEXTO(cosmetica != NULL, "cosmetica");
    ASERTO_TEXTO(PrimerSeleccionado != ULONG_MAX && PrimerSeleccionado != UINT32_MAX,
                 "PrimerSeleccionado != ULONG_MAX");
    ASERTO_TEXTO(numeroSelecciones > 0, "numeroSelecciones > 0");
    if (cosmetica == NULL) return;
    const csm_defecto_t &d = cosmetica->defecto;
    const uint32_t n = csm_num_entidades(cosmetica);
    uint32_t hechas = 0;
    // Ends as soon as the given number has been treated; annotations that are not selected are
    // passed over and not counted.
    for (uint32_t i = PrimerSeleccionado; i < n && hechas < numeroSelecciones; i++) {
        csm_entidad_t *e = csm_entidad(cosmetica, i);
        if (e->estado != 1) continue;
        // The old form has to be removed before any field changes, because exclusive-or clears it
        // only if it is drawn exactly as before.
        csm_dibuja_xor(salida, e, tam, 0);
        switch (e->tipo) {
        case CSM_ACOTACION: {
            // The fixed value is left alone: only the style of the dimension changes, not the
            // number it holds.
            csm_acotacion_t *a = (csm_acotacion_t *)e->datos;
            a->grosor = d.cota_grosor;
            a->tamanyo = d.cota_tamanyo;
            a->unidad = d.cota_unidad;
            a->decimales = d.cota_decimales;
            a->terminacion = d.cota_terminacion;
            break;
        }
        case CSM_LINEA: ((csm_linea_t *)e->datos)->grosor = d.linea_grosor; break;
        case CSM_TEXTO_PUNTO: {
            csm_texto_punto_t *t = (csm_texto_punto_t *)e->datos;
            t->grosor = d.texto_grosor;
            t->tamanyo = d.texto_tamanyo;
            break;
        }
        case CSM_DETALLE: {
            csm_detalle_t *x = (csm_detalle_t *)e->datos;
            cad_libera(x->nombre);
            // Each detail owns its name, so the default is duplicated; sharing it would let the
            // next assignment free the record's own string.
            x->nombre = cad_duplica(d.detalle_nombre != NULL ? d.detalle_nombre : "");
            x->escala = d.detalle_escala;
            // The extents belong to the old name and scale, so they are dropped and worked out
            // again before the detail is redrawn.
            if (x->limites != NULL) mem_free(x->limites);
            x->limites = NULL;
            csm_calcula_limites_detalle(x);
            break;
        }
        case CSM_ARCO: ((csm_arco_t *)e->datos)->grosor = d.arco_grosor; break;
        default: ERROR_INTERNO(); break;
        }
        // Estado 0 takes the annotation out of the selection, and the redraw shows it plain in its
        // new style.
        e->estado = 0;
        csm_dibuja_xor(salida, e, tam, 0);
        hechas++;
    }
}

static BOOL confirma_asignacion(vplan_salida_t *salida, cosmetica_t *c, DatosAsignar_t *a)
{
    // As in the erase question, the highlight goes first so that a selected annotation under the
    // cursor is back at estado 1 when the search runs.
    const uint32_t cuenta = csm_marca(salida, c, NULL, 1, 0, 0);
    int32_t primero = -1;
    if (!arr_ExisteEstructura(c->entidades, NULL, seleccionada, &primero) || cuenta == 0) {
        a->confirmar = 0;
        return CIERTO;
    }
    switch (pregunta("#1679#", "#1635#", "#9#", cuenta)) {
    case 0:
        csm_asigna_seleccionadas(salida, c, a->tam, (uint32_t)primero, cuenta);
        csm_marca(salida, c, NULL, 0, 0, 0);
        a->confirmar = 0;
        return CIERTO;
    // Leaves the styles as they are and clears confirmar, so asignar_termina does not ask again.
    case 1: a->confirmar = 0; return CIERTO;
    default: return FALSO;
    }
}

// Sets aside the annotations of the current kind that already have the default style, by giving
// them estado 3, and leaves the others open to selection.
static void asignar_comienza(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpc)
{
    DatosAsignar_t *a = asignar_de(datosOpc);
    a->confirmar = 1;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    const int tipo = csm_tipo_actual(c);
    if (tipo != CSM_DETALLE) csm_deselecciona(salida, c, a->tam);
    const uint32_t n = csm_num_entidades(c);
    if (n == 0) di_DlogInfoEntorno("#1668#");
    const int16_t parte = tipo == CSM_DETALLE ? 5 : 0;
    bool alguna = false;
    for (uint32_t i = 0; i < n; i++) {
        csm_entidad_t *e = csm_entidad(c, i);
        if (e->tipo != tipo) continue;
        // One annotation with a different style is enough to make the operation worthwhile.
        if (!csm_tiene_estilo_defecto(c, e)) {
            alguna = true;
            continue;
        }
        csm_dibuja_xor(salida, e, a->tam, parte);
        e->estado = 3;
        csm_dibuja_xor(salida, e, a->tam, parte);
    }
    // Every annotation of this kind has the default style already, or there is none, so the option
    // ends itself.
    if (!alguna) {
        di_DlogInfoEntorno("#1669#");
        if (!rcpopc_Finalizado(rcp)) rcpopc_Finalizar(rcp);
    }
}

static void asignar_dibuja(void *datos, void *datosOpc, vplan_salida_t *salida, const punto_t *p, int16_t borrar)
{
    if (borrar || p == NULL) return;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    // s_tam is shared with the other options, so this option's own size is put in place before
    // csm_marca draws.
    csm_marca_pon_tam(asignar_de(datosOpc)->tam);
    csm_entidad_t *e = elige(c, p, 0.0, NULL);
    if (e != NULL) csm_marca(salida, c, e, 0, e->tipo == CSM_DETALLE ? 5 : 0, 0);
}

static void asignar_selecciona(rcpOpc *, vplan_salida_t *salida, void *datos, void *datosOpc, const punto_t *p)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    csm_marca_pon_tam(asignar_de(datosOpc)->tam);
    csm_entidad_t *e = elige(c, p, 0.0, NULL);
    if (e == NULL) {
        di_DlogInfoEntorno("#1669#");
        return;
    }
    if (e->tipo == CSM_DETALLE) {
        const csm_detalle_t *x = (const csm_detalle_t *)e->datos;
        double cs = 1, sn = 0;
        // The detail keeps its place and direction; only name and scale would change, so the
        // default detail is tested at the present p1 and angle.
        csm_direccion_detalle(x, &cs, &sn);
        // Refusing here keeps the annotation out of the selection, as csm_asigna_seleccionadas
        // makes no range check of its own.
        if (csm_detalle_fuera_de_rango(c->defecto.detalle_nombre, c->defecto.detalle_escala, cs, sn, x->p1.x, x->p1.y)) {
            di_DlogInfoEntorno("#1895#");
            return;
        }
    }
    csm_marca(salida, c, e, 1, e->tipo == CSM_DETALLE ? 5 : 0, 1);
}

// Returns 0 when the user wants to go on selecting, and 1 when the option may finish.
static int16_t asignar_anula(rcpOpc *, vplan_salida_t *salida, void *datos, void *datosOpc)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return 1;
    return confirma_asignacion(salida, c, asignar_de(datosOpc)) ? 1 : 0;
}

static int16_t asignar_termina(rcpOpc *, vplan_salida_t *salida, void *datos, void *datosOpc)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    DatosAsignar_t *a = asignar_de(datosOpc);
    if (c == NULL) return 1;
    if (a->confirmar) {
        (void)confirma_asignacion(salida, c, a);
        a->confirmar = 0;
    }
    // Clears the count and the highlight before the estados go back to 0, including the 3 given to
    // details at the start.
    csm_marca(salida, c, NULL, 0, 0, 0);
    if (csm_tipo_actual(c) != CSM_DETALLE) {
        csm_deselecciona(salida, c, a->tam);
    } else {
        if (csm_num_entidades(c) == 0) di_DlogInfoEntorno("#1668#");
        deselecciona(salida, c, a->tam);
    }
    return 1;
}

// Serves the edit option as well. It frees the record and its wrapper but nothing that the record
// points to, so a field that owns memory would need its own release.
static void libera_asignar(void **datosOpc)
{
    if (datosOpc == NULL || *datosOpc == NULL) return;
    dgen_t *g = (dgen_t *)*datosOpc;
    mem_free(g->datos);
    dgen_libera(&g);
    *datosOpc = NULL;
}

rcpOpc *csm_opcion_asignar(int16_t id, double tam)
{
    DatosAsignar_t *a = (DatosAsignar_t *)mem_calloc(1, sizeof(DatosAsignar_t));
    a->tam = tam;
    return rcpselec_Crear(id, dgen_crea(a, TIPO_ASIGNAR), asignar_comienza, asignar_termina, asignar_selecciona,
                          asignar_anula, asignar_dibuja, NULL, NULL, libera_asignar);
}

/* ---------------------------------------------------------------- edit */

#define TIPO_EDICION "struct DatoEdicion_t *"

// One dialog per kind of annotation, any of which may be NULL. The record is filled by position in
// csm_opcion_editar, so the order of the fields must match that list.
typedef struct {
    double tam;
    csm_dlg_pluma_t arco;
    csm_dlg_cota_t cota;
    csm_dlg_detalle_t detalle;
    csm_dlg_pluma_t linea;
    csm_dlg_texto_t texto;
} DatoEdicion_t;

static DatoEdicion_t *edicion_de(void *datosOpc)
{
    return (DatoEdicion_t *)dgen_datos((const dgen_t *)datosOpc, TIPO_EDICION);
}

// Runs the dialog of the entity's kind on its fields. Without a dialog for that kind the same
// values are written back.
static void edita_campos(csm_entidad_t *e, const DatoEdicion_t *d)
{
    switch (e->tipo) {
    case CSM_ACOTACION: {
        csm_acotacion_t *a = (csm_acotacion_t *)e->datos;
        // The dialogs work on int16_t variables, so the fields are copied out, edited and copied
        // back; only valor is handed over by its own address.
        int16_t grosor = (int16_t)a->grosor, tamanyo = (int16_t)a->tamanyo, dec = (int16_t)a->decimales,
                unidad = (int16_t)a->unidad, term = (int16_t)a->terminacion;
        if (d->cota != NULL)
            d->cota(&grosor, &tamanyo, &a->valor, mt_distancia(a->p1.x, a->p1.y, a->p2.x, a->p2.y), &dec, &unidad, &term);
        a->grosor = grosor;
        a->tamanyo = tamanyo;
        a->decimales = (uint16_t)dec;
        a->unidad = unidad;
        a->terminacion = term;
        break;
    }
    case CSM_LINEA: {
        csm_linea_t *l = (csm_linea_t *)e->datos;
        int16_t g = (int16_t)l->grosor;
        if (d->linea != NULL) d->linea(&g);
        l->grosor = g;
        break;
    }
    case CSM_TEXTO_PUNTO: {
        csm_texto_punto_t *t = (csm_texto_punto_t *)e->datos;
        int16_t g = (int16_t)t->grosor, s = (int16_t)t->tamanyo;
        // The text goes by the address of its pointer, so the dialog can put another string in its
        // place.
        if (d->texto != NULL) d->texto(&g, &s, &t->texto);
        t->grosor = g;
        t->tamanyo = s;
        break;
    }
    case CSM_DETALLE: {
        csm_detalle_t *x = (csm_detalle_t *)e->datos;
        if (d->detalle != NULL) d->detalle(&x->nombre, &x->escala, x->p1.x, x->p1.y, x->p2.x, x->p2.y);
        // The dialog may have changed name or scale, from which the extents follow, so they are
        // made again whatever the answer was.
        if (x->limites != NULL) mem_free(x->limites);
        x->limites = NULL;
        csm_calcula_limites_detalle(x);
        break;
    }
    case CSM_ARCO: {
        csm_arco_t *a = (csm_arco_t *)e->datos;
        int16_t g = (int16_t)a->grosor;
        if (d->arco != NULL) d->arco(&g);
        a->grosor = g;
        break;
    }
    default: ERROR_INTERNO(); break;
    }
}

static void editar_dibuja(void *datos, void *datosOpc, vplan_salida_t *salida, const punto_t *p, int16_t borrar)
{
    if (borrar || p == NULL) return;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    const DatoEdicion_t *d = edicion_de(datosOpc);
    csm_marca_pon_tam(d->tam);
    // With no annotation of the current kind there is nothing to highlight, and the user is told
    // so.
    if (csm_hay_entidades_tipo((int16_t)csm_tipo_actual(c), c) == 0) {
        di_DlogInfoEntorno("#1669#");
        return;
    }
    // The search reaches tam here but half of it on a click: with tam 0.4, the highlight is sought
    // within 0.4 and the edit within 0.2.
    csm_entidad_t *e = elige(c, p, d->tam, NULL);
    if (e != NULL) csm_marca(salida, c, e, 0, e->tipo == CSM_DETALLE ? 2 : 0, 0);
}

static void editar_selecciona(rcpOpc *, vplan_salida_t *salida, void *datos, void *datosOpc, const punto_t *p)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    const DatoEdicion_t *d = edicion_de(datosOpc);
    csm_marca_pon_tam(d->tam);
    // Puts the highlighted annotation back to its former estado first, so that the edit starts and
    // ends with the plain form on the screen.
    csm_marca(salida, c, NULL, 1, 0, 0);
    csm_entidad_t *e = elige(c, p, d->tam / 2, NULL);
    if (e == NULL) {
        di_DlogInfoEntorno("#1669#");
        return;
    }
    // Removes the old form while the fields still describe it; after the dialog it could no longer
    // be drawn the same way.
    csm_dibuja_xor(salida, e, d->tam, 0);
    edita_campos(e, d);
    csm_dibuja_xor(salida, e, d->tam, 0);
}

static int16_t editar_termina(rcpOpc *, vplan_salida_t *salida, void *datos, void *)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return 1;
    // This call removes the highlight from the screen and the next one clears the state without
    // drawing. In the opposite order s_actual would already be lost and the highlight would
    // remain.
    csm_marca(salida, c, NULL, 1, 0, 0);
    csm_marca(salida, c, NULL, 0, 0, 0);
    return 1;
}

rcpOpc *csm_opcion_editar(int16_t id, double tam, csm_dlg_pluma_t edita_arco, csm_dlg_cota_t edita_cota,
                          csm_dlg_detalle_t edita_detalle, csm_dlg_pluma_t edita_linea, csm_dlg_texto_t edita_texto)
{
    // The record is passed to the receiver inside its typed wrapper, and libera_asignar is
    // registered to release both.
    DatoEdicion_t *d = (DatoEdicion_t *)mem_calloc(1, sizeof(DatoEdicion_t));
    *d = DatoEdicion_t{tam, edita_arco, edita_cota, edita_detalle, edita_linea, edita_texto};
    return rcpselec_Crear(id, dgen_crea(d, TIPO_EDICION), NULL, editar_termina, editar_selecciona, NULL,
                          editar_dibuja, NULL, NULL, libera_asignar);
}
