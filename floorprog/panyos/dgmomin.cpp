// dgmomin.cpp - the slab minimum-moment dialog with its span pictures and
// the picking of panels (see dgmomin.h).
//
// Module state: s_d, the record of the dialog that is open (NULL between
// openings).  The picking gives panels the current panel data's record.
#define MODULO_FUENTE "dgmomin (UNIDIR)"

#include "dgmomin.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "ctlcompu.h"
#include "dialogos.h"
#include "dibplant.h"
#include "dlginfo.h"
#include "gp.h"
#include "mpa.h"
#include "obra.h"
#include "opcentor.h"
#include "opcpanyo.h"
#include "opp.h"
#include "panyo.h"
#include "planta.h"
#include "recurgen.h"
#include "sonido.h"
#include "textuni.h"
#include "undoredo.h"
#include "unrece.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Edits the minimum-moment record of a panel or of the job in a dialog, and gives such records to
// panels of a floor. dgmomin_prepara_dialogo copies both records into s_d, the item callbacks edit
// those copies, and dgmomin_termina_dialogo writes the edited one back on acceptance. The buttons
// for several panels write to the floor directly. operacion alternates between running the dialog
// and picking panels, according to marcas[DGMOMIN_MARCA]. The span kind is the common index of
// check boxes, pictures and tramos_mom_min.
#define DGMOMIN_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
// Type tag of the wrapped floor pointer; seleccion wraps it and planta_de unwraps it with the same
// text.
#define TIPO_PLANTA "struct planta_uni_t *"

enum {
    IT_ACEPTAR = 0, IT_CANCELAR = 1, IT_NINGUNO = 2, IT_OBRA = 3, IT_PROPIOS = 4,
    IT_APLICAR = 5,     // 5..8
    IT_DIBUJO = 9,      // 9..12
    IT_LEYENDA = 13, IT_SELECCIONAR = 14, IT_TODOS = 15, IT_UNIDIR = 16, IT_ALVEOPLACAS = 17
};

// editado, mostrado and aplica dereference this without a test, so their callers must make sure a
// dialog record exists.
static dgmomin_datos_t *s_d = NULL;

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

// A missing message becomes an empty string, so the result can go straight to %s.
static const char *texto_unidir(uint16_t n)
{
    const char *t = msg_texto(TU_CATALOGO_UNIDIR, n);
    return t != NULL ? t : "";
}

// Returns a pointer into the job's own options, not a copy, so writing through it changes the job.
// NULL when the job has no options record.
static momentos_minimos_t *obra_de(void)
{
    return vdefObra.datosRes.opcPanyos != NULL ? &vdefObra.datosRes.opcPanyos->momentos_minimos_obra : NULL;
}

/* ---------------------------------------------------------------- rules */

static void tramos_por_defecto(momentos_minimos_t *m)
{
    // An existing set is kept, so calling this again does not wipe values. A new one has all four
    // span kinds switched on.
    if (m->tramos_mom_min != NULL) return;
    m->tramos_mom_min = (tramo_mom_min_t *)mem_calloc(4, sizeof(tramo_mom_min_t));
    for (int i = 0; i < 4; i++) m->tramos_mom_min[i].aplicar = 1;
}

// The two records must be different ones, because the destination is released before the source is
// copied.
static void reemplaza(momentos_minimos_t *destino, const momentos_minimos_t *origen)
{
    mominpa_libera(destino);
    mominpa_copia(destino, origen);
}

static BOOL mismos_tramos(const tramo_mom_min_t *a, const tramo_mom_min_t *b)
{
    // With at least one pointer NULL this is true only when both are; a set and no set count as
    // different.
    if (a == NULL || b == NULL) return a == b;
    // Values are compared even for span kinds that are switched off, so a leftover figure is
    // enough to make two sets differ.
    for (int i = 0; i < 4; i++)
        if (a[i].aplicar != b[i].aplicar || a[i].neg_extremo != b[i].neg_extremo ||
            a[i].neg_interior != b[i].neg_interior || a[i].positivo != b[i].positivo)
            return FALSO;
    return CIERTO;
}

// Compares what two records mean rather than just their kinds: a panel that uses the job's values
// equals one whose own values are the same as the job's. Two records of the same kind are compared
// by their own sets, without looking at the job.
BOOL dgmomin_iguales(const momentos_minimos_t *a, const momentos_minimos_t *b, const momentos_minimos_t *obra_rec)
{
    if (a == NULL || b == NULL) return FALSO;
    if (a->comprobacion == b->comprobacion) return mismos_tramos(a->tramos_mom_min, b->tramos_mom_min);
    // Reached only when the kinds differ, so a record with no check cannot match the other one.
    if (a->comprobacion == MMIN_NO_HACER_COMPROBACION || b->comprobacion == MMIN_NO_HACER_COMPROBACION)
        return FALSO;
    // The side that refers to the job is replaced by the job's record, and the comparison below is
    // then between two sets.
    const momentos_minimos_t *x = a->comprobacion == MMIN_COMPROBAR_CON_OBRA ? obra_rec : a;
    const momentos_minimos_t *y = b->comprobacion == MMIN_COMPROBAR_CON_OBRA ? obra_rec : b;
    if (x == NULL || y == NULL) return FALSO;
    return mismos_tramos(x->tramos_mom_min, y->tramos_mom_min);
}

static BOOL es_de_momentos(const panyo_t *pa)
{
    // Accepts NULL, which lets dgmomin_pulsa_panyo pass the result of its point search directly.
    return pa != NULL && (pa_tipo_panyo(pa) == PANYO_UNIDIR || pa_tipo_panyo(pa) == PANYO_ALVEOPLACA);
}

// Gives a panel its own duplicate of rec; panels of other types are left alone. rec must not be
// the panel's own record, since that one is released before copying.
void dgmomin_asigna_panyo(panyo_t *pa, const momentos_minimos_t *rec)
{
    if (!es_de_momentos(pa) || rec == NULL) return;
    momentos_minimos_t *m = pa_momentos_minimos(pa);
    if (m == NULL) return;
    mominpa_libera(m);
    // Only own values carry a set. For the other kinds just the kind is stored, so the panel keeps
    // no leftover values.
    if (rec->comprobacion == MMIN_COMPROBAR_CON_VALORES) mominpa_copia(m, rec);
    else m->comprobacion = rec->comprobacion;
    if (pa->planta != NULL) pl_asigna_hayCambios(pa->planta, 1);
}

// Every one-way (unidir) and hollow-core (alveo) panel of the floor given rec.
static void asigna_todos(struct planta_uni_t *planta, const momentos_minimos_t *rec, BOOL unidir, BOOL alveo)
{
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        const int32_t t = pa_tipo_panyo(pa);
        if ((t == PANYO_UNIDIR && unidir) || (t == PANYO_ALVEOPLACA && alveo)) dgmomin_asigna_panyo(pa, rec);
    }
    if (planta != NULL) pl_asigna_hayCambios(planta, 1);
}

/* ---------------------------------------------------------------- zones */

static BOOL tipo_valido(int16_t tipo)
{
    if (tipo >= DGMOMIN_AISLADO && tipo <= DGMOMIN_VOLADIZO) return CIERTO;
    ERROR_INTERNO();
    return FALSO;
}

// A cantilever has the left zone alone; the other kinds have left, right and positive. A mismatch
// is reported as an internal error, so a miss of -1 from dgmomin_zona has to be filtered out
// before getting here.
static BOOL zona_valida(int16_t tipo, int16_t zona)
{
    if (!tipo_valido(tipo)) return FALSO;
    if (zona == DGMOMIN_IZQUIERDA || (tipo != DGMOMIN_VOLADIZO && (zona == DGMOMIN_DERECHA || zona == DGMOMIN_POSITIVO)))
        return CIERTO;
    ERROR_INTERNO();
    return FALSO;
}

// The end-span picture has supports 100 units apart, against 150 in the isolated and inner ones,
// so its zones need their own x positions.
static BOOL tres_vanos(int16_t tipo) { return tipo == DGMOMIN_EXTREMO; }

// Turns a point in picture coordinates into a zone, or -1 when it hits none. For an end span,
// (120, 90) is the right support, (120, 10) the positive zone and (120, 50) nothing.
int16_t dgmomin_zona(int16_t tipo, double x, double y)
{
    if (!tipo_valido(tipo)) return -1;
    const BOOL tres = tres_vanos(tipo);
    // Each range reaches 40 units to either side of the x that punto_zona gives for the text, such
    // as 10 to 90 around 50. Move both together.
    const double izq[2] = {tres ? 10.0 : 35.0, tres ? 90.0 : 115.0};
    const double der[2] = {tres ? 110.0 : 185.0, tres ? 190.0 : 265.0};
    const double pos[2] = {tres ? 60.0 : 110.0, tres ? 140.0 : 190.0};
    if (y >= 78.0 && y <= 105.0) {
        if (x >= izq[0] && x <= izq[1]) return DGMOMIN_IZQUIERDA;
        if (tipo != DGMOMIN_VOLADIZO && x >= der[0] && x <= der[1]) return DGMOMIN_DERECHA;
    }
    if (tipo != DGMOMIN_VOLADIZO && y >= 0.0 && y <= 25.0 && x >= pos[0] && x <= pos[1]) return DGMOMIN_POSITIVO;
    return -1;
}

BOOL dgmomin_valor_zona(const tramo_mom_min_t tramos[4], int16_t tipo, int16_t zona, uint16_t *valor)
{
    // Cleared first, so a caller that ignores the FALSO result still reads 0.
    if (valor != NULL) *valor = 0;
    if (tramos == NULL || valor == NULL || !zona_valida(tipo, zona)) return FALSO;
    const tramo_mom_min_t &t = tramos[tipo];
    // The cantilever's only zone is called left but its value lives in neg_interior, matching
    // where dgmomin_asigna_zona stores it.
    if (tipo == DGMOMIN_VOLADIZO) *valor = t.neg_interior;
    else *valor = zona == DGMOMIN_IZQUIERDA ? t.neg_extremo : zona == DGMOMIN_DERECHA ? t.neg_interior : t.positivo;
    return CIERTO;
}

BOOL dgmomin_asigna_zona(tramo_mom_min_t tramos[4], int16_t tipo, int16_t zona, int32_t valor)
{
    if (tramos == NULL || !zona_valida(tipo, zona)) return FALSO;
    // Zero or less means no value, and anything else is brought into 8 to 99: -3 gives 0, 5 gives
    // 8 and 120 gives 99. Limiting before the cast also keeps large numbers from wrapping in 16
    // bits.
    const uint16_t v = (uint16_t)(valor <= 0 ? 0 : valor < 8 ? 8 : valor > 99 ? 99 : valor);
    tramo_mom_min_t &t = tramos[tipo];
    // Testing the positive zone first is enough for all kinds, because zona_valida has already
    // refused it for a cantilever.
    if (zona == DGMOMIN_POSITIVO) t.positivo = v;
    else if (tipo == DGMOMIN_VOLADIZO) t.neg_interior = v;
    else if (tipo == DGMOMIN_EXTREMO) (zona == DGMOMIN_IZQUIERDA ? t.neg_extremo : t.neg_interior) = v;
    else t.neg_extremo = t.neg_interior = v;   // isolated and intermediate: both supports alike
    return CIERTO;
}

void dgmomin_texto_zona(const tramo_mom_min_t tramos[4], int16_t tipo, int16_t zona, char *t, size_t n)
{
    if (t == NULL || n == 0) return;
    t[0] = '\0';
    uint16_t v = 0;
    if (!dgmomin_valor_zona(tramos, tipo, zona, &v)) return;
    // A zone without a value shows a dash, while an invalid zone leaves the text empty.
    if (v == 0) snprintf(t, n, "-");
    else snprintf(t, n, "%u", (unsigned)v);
}

/* ---------------------------------------------------------------- the list of the panel data dialogs */

const momentos_minimos_t *dgmomin_efectivos(const momentos_minimos_t *panel, const momentos_minimos_t *obra_rec)
{
    // The result is one of the two arguments, not a copy, and NULL means there is nothing to check
    // for this panel.
    if (panel == NULL) return NULL;
    switch (panel->comprobacion) {
    case MMIN_NO_HACER_COMPROBACION: return NULL;
    case MMIN_COMPROBAR_CON_OBRA:
        // A panel that defers to the job has no check when the job has it switched off or holds no
        // set.
        return obra_rec == NULL || obra_rec->comprobacion == MMIN_NO_HACER_COMPROBACION ||
                       obra_rec->tramos_mom_min == NULL
                   ? NULL
                   : obra_rec;
    default: return panel->tramos_mom_min != NULL ? panel : NULL;
    }
}

void dgmomin_celda(const momentos_minimos_t *m, int16_t lin, int16_t col, char *t, size_t n)
{
    if (t == NULL || n == 0) return;
    t[0] = '\0';
    // Rows are the four span kinds; columns are the caption, the applied mark, and the end, inner
    // and positive values.
    if (lin < 0 || lin > 3 || col < 0 || col > 4) return;
    const tramo_mom_min_t *tr = m != NULL && m->tramos_mom_min != NULL ? &m->tramos_mom_min[lin] : NULL;
    const BOOL aplica = tr != NULL && tr->aplicar;
    if (col == 0) {
        snprintf(t, n, "%s", texto_unidir((uint16_t)(1687 + lin)));
        return;
    }
    if (col == 1) {
        snprintf(t, n, "%s", aplica ? "S\xA1" : "No");
        return;
    }
    // Values that do not exist for the span kind stay empty.
    const BOOL nunca = (lin == 0 && col == 3) || (lin == 2 && col == 2) || (lin == 3 && (col == 2 || col == 4));
    // A value of 0 is left blank, like one that the span kind does not have.
    const uint16_t v = !aplica || nunca ? 0 : col == 2 ? tr->neg_extremo : col == 3 ? tr->neg_interior : tr->positivo;
    char c[16] = "";
    if (v != 0) snprintf(c, sizeof c, "%u", (unsigned)v);
    // Centres the number in ten characters: "12" gets 4 spaces on each side, "8" gets 4 before and
    // 5 after. A blank value becomes ten spaces. A uint16_t has at most five digits, so the widths
    // cannot go negative.
    const int relleno = (10 - (int)strlen(c)) / 2;
    snprintf(t, n, "%*s%s%*s", relleno, "", c, 10 - relleno - (int)strlen(c), "");
}

/* ---------------------------------------------------------------- the record shown */

static momentos_minimos_t *editado(void) { return s_d->obra ? &s_d->obra_rec : &s_d->panyo; }

// The kind of the record being edited, which can differ from that of the record shown: a panel
// deferring to the job answers with that choice, not with the job's own kind.
static int32_t comprobacion(void) { return editado()->comprobacion; }

// The record whose values are shown: the job's when the panel uses them.
static const momentos_minimos_t *mostrado(void)
{
    return !s_d->obra && s_d->panyo.comprobacion == MMIN_COMPROBAR_CON_OBRA ? &s_d->obra_rec : editado();
}

// Reads the shown record, so a panel that defers to the job displays the job's marks. k must be 0
// to 3.
static BOOL aplica(int16_t k)
{
    const momentos_minimos_t *m = mostrado();
    return m->tramos_mom_min != NULL && m->tramos_mom_min[k].aplicar != 0;
}

// Item states can be set before a window exists, as dgmomin_prepara_dialogo does, but redrawing is
// left out until there is one.
static BOOL abierto(qdlog dlg) { return dlg != NULL && dlg->hdlg != NULL; }

static void refresca(qdlog dlg)
{
    const int32_t c = comprobacion();
    dlg_MarcaRadioId(dlg, c == MMIN_COMPROBAR_CON_VALORES ? IT_PROPIOS : c == MMIN_COMPROBAR_CON_OBRA ? IT_OBRA : IT_NINGUNO);
    for (int16_t k = 0; k < 4; k++) {
        qitem ch = item(dlg, (int16_t)(IT_APLICAR + k));
        dlg_MarcaItem(ch, aplica(k));
        // The boxes are also enabled with the job's values, although marca_aplicar then just
        // restores the mark.
        dlg_HabilitaItem(ch, c != MMIN_NO_HACER_COMPROBACION);
        // The enabled state of a picture does double duty: dibuja_dibujo writes figures only in an
        // enabled one, and pulsa_dibujo ignores clicks on a disabled one.
        dlg_HabilitaItem(item(dlg, (int16_t)(IT_DIBUJO + k)), c == MMIN_COMPROBAR_CON_VALORES && aplica(k));
        if (abierto(dlg)) {
            dlg_RedibujaItem(dlg, ch);
            dlg_RedibujaItem(dlg, item(dlg, (int16_t)(IT_DIBUJO + k)));
        }
    }
}

/* ---------------------------------------------------------------- the pictures */

static int16_t limites_dibujo(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    *xmin = 0.0;
    *ymin = 0.0;
    *xmax = 300.0;
    *ymax = 100.0;
    // esquema, punto_zona and dgmomin_zona use coordinates within this 300 by 100 frame, so a
    // change of scale has to reach all of them.
    return 1;
}

// The given point is the tip of the triangle, so passing the beam's y makes the support touch it
// from below.
static void apoyo(vplan_salida_t *s, double x, double y)
{
    vplan_triangulo(s, x, y, x - 6.0, y - 10.0, x + 6.0, y - 10.0);
}

// A moment curve over [x0, x1]: a parabola of height h (up for negative
// moments over a support, down in the span) drawn in segments.
static void parabola(vplan_salida_t *s, double x0, double x1, double y, double h)
{
    const int N = 12;
    double xa = x0, ya = y;
    for (int i = 1; i <= N; i++) {
        const double t = (double)i / N;
        // 4t(1 - t) is 0 at both ends and 1 in the middle, so the curve leaves and returns to y
        // and peaks at y + h. With y 50 and h -30, the sixth of the twelve points is at 20.
        const double xb = x0 + t * (x1 - x0), yb = y + h * 4.0 * t * (1.0 - t);
        vplan_linea(s, xa, ya, xb, yb);
        xa = xb;
        ya = yb;
    }
}

static void esquema(vplan_salida_t *s, int16_t tipo)
{
    const double y = 50.0;
    switch (tipo) {
    case DGMOMIN_AISLADO:   // one span between two supports, short ends beyond
        vplan_linea(s, 40.0, y, 260.0, y);
        apoyo(s, 75.0, y);
        apoyo(s, 225.0, y);
        parabola(s, 75.0, 225.0, y, -30.0);
        break;
    case DGMOMIN_EXTREMO:   // the end span of three
        vplan_linea(s, 20.0, y, 290.0, y);
        for (double x = 50.0; x <= 250.0; x += 100.0) apoyo(s, x, y);
        parabola(s, 50.0, 150.0, y, -25.0);
        parabola(s, 125.0, 175.0, y, 20.0);
        parabola(s, 150.0, 250.0, y, -15.0);
        break;
    case DGMOMIN_INTERMEDIO:   // an inner span, the beam going on both sides
        vplan_linea(s, 5.0, y, 295.0, y);
        apoyo(s, 75.0, y);
        apoyo(s, 225.0, y);
        parabola(s, 40.0, 110.0, y, 20.0);
        parabola(s, 190.0, 260.0, y, 20.0);
        parabola(s, 75.0, 225.0, y, -25.0);
        break;
    case DGMOMIN_VOLADIZO:   // a support and the cantilever beyond it
        vplan_linea(s, 5.0, y, 250.0, y);
        apoyo(s, 75.0, y);
        parabola(s, 40.0, 110.0, y, 20.0);
        // The cantilever's moment is a straight line, from 75 over the support down to the beam at
        // the free end.
        vplan_linea(s, 75.0, y + 25.0, 250.0, y);
        break;
    default: break;
    }
}

static void texto_en(vplan_salida_t *s, const char *t, double x, double y)
{
    vplan_texto(s, t, x, y, 2, 16.0, 8.0, 1.0, 0.0, 0);
}

// Where a zone's value is written.
static void punto_zona(int16_t tipo, int16_t zona, double *x, double *y)
{
    // The x positions are the centres of the zones in dgmomin_zona, and the y values, 0 and 78,
    // are the lower edges of its two bands.
    const BOOL tres = tres_vanos(tipo);
    *y = zona == DGMOMIN_POSITIVO ? 0.0 : 78.0;
    if (zona == DGMOMIN_IZQUIERDA) *x = tres ? 50.0 : 75.0;
    else if (zona == DGMOMIN_DERECHA) *x = tres ? 150.0 : 225.0;
    else *x = tres ? 100.0 : 150.0;
}

static void dibuja_dibujo(qdlog, qitem it, void *datos)
{
    // The pointer carries the span kind as a plain number, put there by dgmomin_prepara_dialogo;
    // it must not be dereferenced.
    const int16_t tipo = (int16_t)(intptr_t)datos;
    vplan_salida_t *s = vplan_salida_actual();
    if (s_d == NULL || s == NULL || !tipo_valido(tipo)) return;
    vplan_define_capa(s, 1, "esquema", 1, 7, 0, 0);
    vplan_define_capa(s, 2, "zona", 1, 12, 0, 0);
    vplan_pon_capa(s, 1);
    esquema(s, tipo);
    const momentos_minimos_t *m = mostrado();
    // Without a set, or with the picture disabled, the scheme stays but no figures are written on
    // it.
    if (m->tramos_mom_min == NULL || !dlg_ItemHabilitado(it)) return;
    const int16_t ultima = tipo == DGMOMIN_VOLADIZO ? DGMOMIN_IZQUIERDA : DGMOMIN_POSITIVO;
    for (int16_t z = DGMOMIN_IZQUIERDA; z <= ultima; z++) {
        char t[16];
        double x, y;
        dgmomin_texto_zona(m->tramos_mom_min, tipo, z, t, sizeof t);
        punto_zona(tipo, z, &x, &y);
        // The zone clicked last in this picture is drawn on the second layer, which has another
        // colour.
        vplan_pon_capa(s, s_d->sobre[tipo] == z ? 2 : 1);
        texto_en(s, t, x, y);
    }
}

// Can also be called without a mouse event; dlg may be NULL or have no window, in which case
// nothing is redrawn.
void dgmomin_pulsa_zona(qdlog dlg, int16_t tipo, int16_t zona)
{
    if (s_d == NULL || !zona_valida(tipo, zona)) return;
    momentos_minimos_t *m = editado();
    // The job's values cannot be changed from a panel's dialog, nor can those of a span kind that
    // is switched off.
    if (m->comprobacion != MMIN_COMPROBAR_CON_VALORES || m->tramos_mom_min == NULL || !m->tramos_mom_min[tipo].aplicar)
        return;
    // Stored before asking for the value, so the zone ends up highlighted even if the entry is
    // cancelled.
    s_d->sobre[tipo] = zona;
    uint16_t actual = 0;
    dgmomin_valor_zona(m->tramos_mom_min, tipo, zona, &actual);
    double v = actual;
    // The entry accepts 0 to 99, but dgmomin_asigna_zona has the last word, so an entered 5 is
    // stored as 8.
    if (di_DlogEditValor(texto_unidir(998), texto_unidir((uint16_t)(1687 + tipo)), &v, 0.0, 99.0, 1.0, NULL) != 0)
        dgmomin_asigna_zona(m->tramos_mom_min, tipo, zona, (int32_t)std::lround(v));
    if (abierto(dlg)) dlg_RedibujaItem(dlg, item(dlg, (int16_t)(IT_DIBUJO + tipo)));
}

static void pulsa_dibujo(qdlog dlg, qitem it, qevt, vplan_salida_t *, void *datos, double x, double y)
{
    const int16_t tipo = (int16_t)(intptr_t)datos;
    if (s_d == NULL || !dlg_ItemHabilitado(it)) return;
    const int16_t z = dgmomin_zona(tipo, x, y);
    // A click outside the zones gives -1 and is dropped here, before zona_valida could report it
    // as an internal error.
    if (z >= 0) dgmomin_pulsa_zona(dlg, tipo, z);
}

static int16_t limites_leyenda(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    *xmin = 0.0;
    *ymin = -1.6;
    *xmax = 24.0;
    *ymax = 1.4;
    return 1;
}

static void dibuja_leyenda(qdlog, qitem, void *)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL) return;
    vplan_define_capa(s, 1, "leyenda", 1, 7, 0, 0);   // colour 7
    vplan_pon_capa(s, 1);
    // The two lines, at 0 and -1.4, fit the height that limites_leyenda declares, from -1.6 to
    // 1.4.
    vplan_texto(s, texto_unidir(1692), 0.0, 0.0, 1, 1.2, 0.5, 1.0, 0.0, 0);
    vplan_texto(s, texto_unidir(1693), 0.0, -1.4, 1, 1.2, 0.5, 1.0, 0.0, 0);
}

/* ---------------------------------------------------------------- items */

static void elige(qdlog dlg, int32_t c)
{
    momentos_minimos_t *m = editado();
    // Choosing own values again while they are already in use keeps the edits. Leaving them and
    // coming back in a panel's dialog starts again from the job's values.
    if (c == MMIN_COMPROBAR_CON_VALORES && m->comprobacion != MMIN_COMPROBAR_CON_VALORES) {
        if (!s_d->obra) reemplaza(&s_d->panyo, &s_d->obra_rec);   // own values start from the job's
        tramos_por_defecto(m);
    }
    // Set after the copy above, which also brings in the job's kind.
    m->comprobacion = c;
    refresca(dlg);
}

static void marca_aplicar(qdlog dlg, int16_t k)
{
    qitem ch = item(dlg, (int16_t)(IT_APLICAR + k));
    momentos_minimos_t *m = editado();
    if (m->comprobacion != MMIN_COMPROBAR_CON_VALORES || m->tramos_mom_min == NULL) {
        dlg_MarcaItem(ch, aplica(k));   // the job's values: the mark only comes back
        if (abierto(dlg)) dlg_RedibujaItem(dlg, ch);
        return;
    }
    // The mark on the item is taken as the new state and copied to the record; it is not toggled
    // here.
    m->tramos_mom_min[k].aplicar = dlg_ItemMarcado(ch) ? 1 : 0;
    qitem dib = item(dlg, (int16_t)(IT_DIBUJO + k));
    dlg_HabilitaItem(dib, m->tramos_mom_min[k].aplicar != 0);
    if (abierto(dlg)) dlg_RedibujaItem(dlg, dib);
}

// The record the buttons give panels: its set dropped unless it is own values.
static void normaliza(momentos_minimos_t *m)
{
    if (m->comprobacion != MMIN_COMPROBAR_CON_VALORES && m->tramos_mom_min != NULL) {
        // The kind is saved and put back because mominpa_libera works on the whole record, not
        // just its set.
        const int32_t c = m->comprobacion;
        mominpa_libera(m);
        m->comprobacion = c;
    }
    if (m->comprobacion == MMIN_COMPROBAR_CON_VALORES)
        ASERTO_TEXTO(m->tramos_mom_min != NULL, "(momentos_minimos->tramos_mom_min) != NULL");
}

int16_t dgmomin_item(qdlog dlg, qitem it, qevt)
{
    if (s_d == NULL || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case IT_NINGUNO: elige(dlg, MMIN_NO_HACER_COMPROBACION); break;
    case IT_OBRA:
        // The job's record cannot defer to itself, so this choice exists for panels only.
        if (!s_d->obra) elige(dlg, MMIN_COMPROBAR_CON_OBRA);
        break;
    case IT_PROPIOS: elige(dlg, MMIN_COMPROBAR_CON_VALORES); break;
    case IT_APLICAR:
    case IT_APLICAR + 1:
    case IT_APLICAR + 2:
    case IT_APLICAR + 3:
        if (comprobacion() != MMIN_NO_HACER_COMPROBACION) marca_aplicar(dlg, (int16_t)(id - IT_APLICAR));
        break;
    case IT_SELECCIONAR:
        // The pointer leads to the mark that operacion tests, so setting it to 1 makes its next
        // call pick panels. The result 2 keeps this way out apart from accepting and cancelling.
        if (s_d->estado_seleccion != NULL) {
            *s_d->estado_seleccion = 1;
            dlg_TerminaDlog(2);
        }
        break;
    case IT_TODOS:
    case IT_UNIDIR:
    case IT_ALVEOPLACAS: {
        if (s_d->obra || s_d->estado_seleccion == NULL) break;
        momentos_minimos_t rec;
        mominpa_inicializa(&rec);
        // normaliza may drop the set, so it works on a temporary copy and the dialog keeps its
        // values.
        mominpa_copia(&rec, &s_d->panyo);
        normaliza(&rec);
        // The two flags come from the button: IT_TODOS makes both true, IT_UNIDIR only the first
        // and IT_ALVEOPLACAS only the second. The panels change at once, and the dialog stays
        // open.
        asigna_todos(s_d->planta, &rec, id != IT_ALVEOPLACAS, id != IT_UNIDIR);
        mominpa_libera(&rec);
        break;
    }
    default: break;
    }
    return 1;
}

/* ---------------------------------------------------------------- opening and closing */

static void libera_registro(void)
{
    // Does nothing when no record exists, so it can be called before an opening as well as after a
    // close.
    if (s_d == NULL) return;
    mominpa_libera(&s_d->panyo);
    mominpa_libera(&s_d->obra_rec);
    mem_free(s_d);
    s_d = NULL;
}

// Gives access to the live record, not a copy; the pointer is valid only until the dialog is ended
// or another one is prepared.
dgmomin_datos_t *dgmomin_datos(void) { return s_d; }

static void coloca(qdlog dlg, BOOL conSeleccion)
{
    dlg_IgualaAnchoBotones(dlg, IT_SELECCIONAR, IT_TODOS);
    dlg_IgualaAnchoBotones(dlg, IT_UNIDIR, IT_ALVEOPLACAS);
    if (conSeleccion) dlg_AlineaItem(dlg, item(dlg, IT_UNIDIR), item(dlg, IT_CANCELAR), 0, CIERTO);
}

// Builds the dialog without running it. obra_rec is required, and panel may be NULL only when the
// job is edited; otherwise the result is NULL. After a successful call, dgmomin_termina_dialogo
// must follow to free the dialog and the record.
qdlog dgmomin_prepara_dialogo(momentos_minimos_t *panel, momentos_minimos_t *obra_rec, BOOL obra, BOOL hay_unidir,
                              BOOL hay_alveoplaca, int32_t *estado_seleccion, struct planta_uni_t *planta)
{
    if (panel == NULL) ASERTO_TEXTO(obra == CIERTO, "obra == CIERTO");
    ASERTO_PUNTERO(obra_rec);
    if (obra_rec == NULL || (panel == NULL && !obra)) return NULL;
    // A record from an opening that was not ended is released here, before s_d is replaced.
    libera_registro();
    s_d = (dgmomin_datos_t *)mem_calloc(1, sizeof(dgmomin_datos_t));
    mominpa_inicializa(&s_d->panyo);
    mominpa_inicializa(&s_d->obra_rec);
    // When the job is edited, the panel's copy stays as initialised, even if a panel was passed.
    if (panel != NULL && !obra) mominpa_copia(&s_d->panyo, panel);
    mominpa_copia(&s_d->obra_rec, obra_rec);
    s_d->obra = obra;
    s_d->hay_unidir = hay_unidir;
    s_d->hay_alveoplaca = hay_alveoplaca;
    // -1 means that no zone has been clicked yet, so none is highlighted.
    for (int k = 0; k < 4; k++) s_d->sobre[k] = -1;
    // NULL for the job, which turns off the picking button and those that write to several panels.
    s_d->estado_seleccion = obra ? NULL : estado_seleccion;
    s_d->planta = planta;
    // A check kind the dialog cannot show is taken as none; own values
    // always carry their set.
    momentos_minimos_t *m = editado();
    // A kind of 7, or a job that refers to the job, becomes no check, so that refresca has a radio
    // button to mark.
    if (m->comprobacion < 0 || m->comprobacion > 2 || (obra && m->comprobacion == MMIN_COMPROBAR_CON_OBRA))
        m->comprobacion = MMIN_NO_HACER_COMPROBACION;
    if (m->comprobacion == MMIN_COMPROBAR_CON_VALORES) tramos_por_defecto(m);
    // The job's copy needs its set too, because mostrado shows it when the panel defers to the
    // job.
    if (s_d->obra_rec.comprobacion == MMIN_COMPROBAR_CON_VALORES) tramos_por_defecto(&s_d->obra_rec);

    qdlog dlg = res_LeeDialogo(DGMOMIN_RECURSOS, DGMOMIN_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) {
        // Leaves s_d NULL after a failed load, so a later dgmomin_item call does nothing.
        libera_registro();
        return NULL;
    }
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgmomin_item);
    // k travels as the callback data and comes back as the span kind in dibuja_dibujo and
    // pulsa_dibujo.
    for (int16_t k = 0; k < 4; k++)
        ctl_UserItemEscala(dlg, item(dlg, (int16_t)(IT_DIBUJO + k)), limites_dibujo, dibuja_dibujo, pulsa_dibujo, NULL,
                           (void *)(intptr_t)k);
    ctl_UserItemEscala(dlg, item(dlg, IT_LEYENDA), limites_leyenda, dibuja_leyenda, NULL, NULL, NULL);
    dlg_HabilitaItem(item(dlg, IT_LEYENDA), FALSO);
    const BOOL conSeleccion = !obra && s_d->estado_seleccion != NULL;
    if (obra) dlg_SetTitulo(dlg, texto_unidir(1763));
    dlg_VisibilidadItem(item(dlg, IT_ACEPTAR), !conSeleccion);
    dlg_SetTextoItem(dlg, item(dlg, IT_CANCELAR), texto_unidir(conSeleccion ? 579 : 101));
    dlg_VisibilidadItem(item(dlg, IT_OBRA), !obra);
    dlg_SetTextoItem(dlg, item(dlg, IT_PROPIOS), texto_unidir(obra ? 1749 : 1750));
    dlg_VisibilidadItem(item(dlg, IT_SELECCIONAR), conSeleccion);
    dlg_VisibilidadItem(item(dlg, IT_TODOS), conSeleccion);
    // Separate buttons for each type appear only when both are present; with one type, the button
    // for all panels does the same job.
    const BOOL ambos = conSeleccion && hay_unidir && hay_alveoplaca;
    dlg_VisibilidadItem(item(dlg, IT_UNIDIR), ambos);
    dlg_VisibilidadItem(item(dlg, IT_ALVEOPLACAS), ambos);
    coloca(dlg, conSeleccion);
    refresca(dlg);
    return dlg;
}

void dgmomin_termina_dialogo(qdlog dlg, momentos_minimos_t *panel, momentos_minimos_t *obra_rec, BOOL aceptado)
{
    // The dialog goes first, since its picture callbacks read s_d while they draw.
    if (dlg != NULL) dlg_LiberaDlog(dlg);
    if (s_d == NULL) return;
    if (aceptado) {
        momentos_minimos_t *m = editado();
        // Has to run before the copy, so that the destination gets a set only with own values.
        normaliza(m);
        momentos_minimos_t *destino = s_d->obra ? obra_rec : panel;
        if (destino != NULL) reemplaza(destino, m);
    }
    libera_registro();
}

int16_t dgmomin_dialogo(momentos_minimos_t *panel, momentos_minimos_t *obra_rec, BOOL obra, BOOL hay_unidir,
                        BOOL hay_alveoplaca, int32_t *estado_seleccion, struct planta_uni_t *planta)
{
    qdlog dlg = dgmomin_prepara_dialogo(panel, obra_rec, obra, hay_unidir, hay_alveoplaca, estado_seleccion, planta);
    if (dlg == NULL) return 0;
    const int16_t r = dlg_EjecutaDlog(dlg);
    // Reduces the end result to 1 for accepted, 2 for picking and 0 for everything else, the same
    // value as a dialog that could not be opened.
    const int16_t res = r == 1 ? 1 : r == 2 ? 2 : 0;
    dgmomin_termina_dialogo(dlg, panel, obra_rec, res == 1);
    return res;
}

/* ---------------------------------------------------------------- the panel operations */

void dgmomin_clases_en_planta(struct planta_uni_t *planta, BOOL *unidir, BOOL *alveo)
{
    *unidir = *alveo = FALSO;
    // Both answers were cleared above, so a NULL floor or an empty one reports neither type.
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        const int32_t t = pa_tipo_panyo((panyo_t *)l_dato(n));
        if (t == PANYO_UNIDIR) *unidir = CIERTO;
        if (t == PANYO_ALVEOPLACA) *alveo = CIERTO;
    }
}

void dgmomin_marca_panyos(struct planta_uni_t *planta)
{
    datos_panyo_actual_t *d = opp_datos_panyo_actual();
    // Works only while picking is on, so the mark must still be 1 when this is called.
    if (planta == NULL || d == NULL || d->marcas[DGMOMIN_MARCA] != 1 || d->mom_min_pa == NULL || !dp_hay_pantalla())
        return;
    lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        // Matches by effective values, so a panel that defers to the job is included when the
        // job's values equal those being given.
        if (es_de_momentos(pa) && dgmomin_iguales(pa_momentos_minimos(pa), d->mom_min_pa, obra_de()))
            mpa_redibuja_panyo(pa, 1, planta);
    }
}

// Gives rec to the panel under the point. CIERTO means that a panel changed; FALSO means there was
// none, it has another type or it already had the same values.
BOOL dgmomin_pulsa_panyo(const punto_t *punto, const momentos_minimos_t *rec, struct planta_uni_t *planta)
{
    if (punto == NULL || rec == NULL || planta == NULL) return FALSO;
    panyo_t *pa = pa_busca_panyo_en_punto(punto, pl_panyos(planta));
    if (!es_de_momentos(pa) || pa_momentos_minimos(pa) == NULL) return FALSO;
    if (dgmomin_iguales(pa_momentos_minimos(pa), rec, obra_de())) return FALSO;
    // Undo needs the state from before the change. The early returns all come earlier, so this
    // call is always paired with unre_despues_de_accion below.
    unre_antes_de_accion(planta, UNRECE_PLANTA, DGMOMIN_DESHACER);
    if (dp_hay_pantalla()) mpa_redibuja_panyo(pa, 1, planta);
    momentos_minimos_t copia;
    mominpa_inicializa(&copia);
    // rec is const and belongs to the caller, so normaliza works on a copy.
    mominpa_copia(&copia, rec);
    normaliza(&copia);
    dgmomin_asigna_panyo(pa, &copia);
    mominpa_libera(&copia);
    pl_asigna_hayCambios(planta, 1);
    unre_despues_de_accion(planta, UNRECE_PLANTA, DGMOMIN_DESHACER);
    return CIERTO;
}

static struct planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<struct planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA))
                         : NULL;
}

static void empieza_seleccion(rcpOpc *, vplan_salida_t *, void *datos, void *) { dgmomin_marca_panyos(planta_de(datos)); }

static int16_t termina_seleccion(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    // Must come before the mark is cleared, because dgmomin_marca_panyos does nothing once the
    // mark is not 1.
    dgmomin_marca_panyos(planta_de(datos));
    datos_panyo_actual_t *d = opp_datos_panyo_actual();
    if (d != NULL) d->marcas[DGMOMIN_MARCA] = 0;
    return 1;
}

static void selecciona(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    datos_panyo_actual_t *d = opp_datos_panyo_actual();
    if (d != NULL && d->mom_min_pa != NULL) dgmomin_pulsa_panyo(punto, d->mom_min_pa, planta_de(datos));
}

static int seleccion(char tecla, int fila, struct planta_uni_t *planta)
{
    dgen_t *g = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, fila, g, empieza_seleccion, termina_seleccion,
                                          selecciona, NULL, NULL, NULL, NULL, NULL);
    // The wrapper serves the callbacks during the call above and is released as soon as it
    // returns, so they must not keep it.
    dgen_libera(&g);
    return r;
}

// Handles one event of the operation, for a panel or for the job. Returns -1 when it is over and 1
// when it goes on; a fila of -1 asks it to stop.
static int operacion(char tecla, int fila, struct planta_uni_t *planta, BOOL obra)
{
    datos_panyo_actual_t *d = opp_datos_panyo_actual();
    momentos_minimos_t *rec_obra = obra_de();
    if (planta == NULL || d == NULL || rec_obra == NULL) return -1;
    // While the mark is 1, events go to the picking and the dialog is not opened.
    if (d->marcas[DGMOMIN_MARCA] == 1) {
        const int r = seleccion(tecla, fila, planta);
        // When the picking reports its end, the mark is cleared, and the next call gets past this
        // branch to the dialog.
        if (r == -1) d->marcas[DGMOMIN_MARCA] = 0;
        return fila == -1 ? -1 : 1;   // back to the dialog at the next event
    }
    if (fila == -1) return -1;
    BOOL unidir, alveo;
    dgmomin_clases_en_planta(planta, &unidir, &alveo);
    // A panel's dialog needs the current panel data's record; the job's does without it.
    if (!obra && d->mom_min_pa == NULL) return -1;
    const int16_t r = dgmomin_dialogo(obra ? NULL : d->mom_min_pa, rec_obra, obra, unidir, alveo,
                                      &d->marcas[DGMOMIN_MARCA], planta);
    // Cancelling, or failing to open the dialog, also resets the suboption, so the operation does
    // not start again by itself.
    if (r == 0) {
        opp_asigna_subopcion(0);
        return -1;
    }
    // Leaving the dialog to pick panels returns 2 and does not flag the floor; dgmomin_pulsa_panyo
    // does that for each panel it changes.
    if (r == 1 && !obra) pl_asigna_hayCambios(planta, 1);
    return 1;
}

int dgmomin_panyo(char tecla, int fila, struct planta_uni_t *planta) { return operacion(tecla, fila, planta, FALSO); }
int dgmomin_obra(char tecla, int fila, struct planta_uni_t *planta) { return operacion(tecla, fila, planta, CIERTO); }
