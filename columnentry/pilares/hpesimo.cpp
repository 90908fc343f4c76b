// hpesimo.cpp - the governing force triples of a column span (see hpesimo.h).
#define MODULO_FUENTE "hpesimo (VU2DAV)"

#include "hpesimo.h"

#include <climits>
#include <cmath>

#include "bucledlg.h"
#include "convers.h"
#include "datmater.h"
#include "dlgrect.h"
#include "dxcolor.h"
#include "piezas.h"
#include "pilpesim.h"
#include "plat_dibujo.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Reduces two sources of column forces, worst-case vertices and steel combination entries, to one
// indexed list of triples. hpesimo_selecciona decides which source applies, and the count, search
// and fill functions start from its answer. Filling the dialog list stores the chosen source in
// module variables, because the cell callbacks receive only row and column numbers and have to
// find the data there. The reference triple is kept separately: it is set by
// hpesimo_marca_combinacion and read both by the search and by the drawing, so it must be set
// before either is used.
#define ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"
#define CNV_FUERZA 6
#define CNV_MOMENTO 7
// Absolute tolerance, not relative: 12.30004 equals 12.3, 12.3002 does not. The extra 1e-12
// absorbs rounding in the subtraction when the difference sits right at the limit.
#define IGUALES(a, b) (std::fabs((a) - (b)) <= 0.00005 + 1e-12)

static hpesimo_familia_t s_familia;
static const pesimos_t *s_pespil;
static const combs_pilar_t *s_lista_combs;
static qitem m_listaActiva;
// N, Mx and My of the triple under check, in the stored units and not the user's. They are zeros
// until hpesimo_marca_combinacion is called.
static double s_ref[3];
// Static because hpesimo_dato_celda returns its address; a local would be gone before the list
// engine reads it.
static double s_valor;

void hpesimo_registra_familia(hpesimo_familia_t familia) { s_familia = familia; }

// The family of a steel piece's member, rolled when it cannot be told.
static int familia(const descpiez_t *pieza)
{
    if (s_familia == NULL) return DATMATER_LAMINADO;
    const int f = s_familia(descpiez_piezamet(pieza));
    // Only the three known families pass through. Another value is reported and then treated as
    // rolled, so callers need no case for an unknown family.
    if (f == DATMATER_LAMINADO || f == DATMATER_ARMADO || f == DATMATER_CONFORMADO) return f;
    ASERTO_TEXTO(FALSO, "tipo_material == DATMATER_LAMINADO || tipo_material == DATMATER_ARMADO");
    return DATMATER_LAMINADO;
}

int hpesimo_familia_pieza(const planta_pilar_t *planta)
{
    return planta != NULL && planta->pieza != NULL ? familia(planta->pieza) : DATMATER_LAMINADO;
}

// The outputs are cleared first, so each early return leaves no list and a count of 0. A list that
// does not belong with the piece is reported but does not stop the selection; what stops it is the
// absence of the list that the piece needs. At most one of the two output lists is set, which is
// what hpesimo_esfuerzos requires.
void hpesimo_selecciona(const obra_t *obra, const planta_pilar_t *planta, const pesimos_t *pespil,
                        const combs_pilar_t *conf, const combs_pilar_t *lam, const pesimos_t **pesimos_sel,
                        const combs_pilar_t **lista_sel, uint16_t *numero)
{
    (void)obra;
    *pesimos_sel = NULL;
    *lista_sel = NULL;
    *numero = 0;
    ASERTO_TEXTO(planta != NULL, "(pilar) != NULL");
    if (planta == NULL) return;
    ASERTO_TEXTO(planta->pieza != NULL, "(pilar->pieza) != NULL");
    if (planta->pieza == NULL) return;
    switch (descpiez_tipo(planta->pieza)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
    case DESCPIEZ_HORMIGON_CIRCULAR:
        ASERTO_TEXTO(pespil != NULL, "pespil != NULL");
        ASERTO_TEXTO(conf == NULL && lam == NULL, "combsAceroConfPil == NULL && combsAceroLamPil == NULL");
        // The count is limited to 65535 below because the entry index is 16 bits wide throughout
        // the module.
        if (pespil == NULL) return;
        *pesimos_sel = pespil;
        *numero = pespil->vertices.numero > USHRT_MAX ? USHRT_MAX : (uint16_t)pespil->vertices.numero;
        return;
    case DESCPIEZ_METALICA: {
        ASERTO_TEXTO(pespil == NULL, "pespil == NULL");
        const combs_pilar_t *l = NULL;
        if (familia(planta->pieza) == DATMATER_CONFORMADO) {
            ASERTO_TEXTO(conf != NULL, "combsAceroConfPil != NULL");
            ASERTO_TEXTO(lam == NULL, "combsAceroLamPil == NULL");
            l = conf;
        } else {
            ASERTO_TEXTO(lam != NULL, "combsAceroLamPil != NULL");
            ASERTO_TEXTO(conf == NULL, "combsAceroConfPil == NULL");
            l = lam;
        }
        if (l == NULL) return;
        *lista_sel = l;
        *numero = l->numCombs;
        return;
    }
    default:
        ERROR_INTERNO();
        return;
    }
}

static void pon(double *d, double v)
{
    if (d != NULL) *d = v;
}

BOOL hpesimo_esfuerzos(uint16_t i, double *N, double *Mx, double *My, const combs_pilar_t *lista,
                       const pesimos_t *pespil)
{
    // Cleared before the checks, so a caller that ignores the return value still reads zeros.
    pon(N, 0.0);
    pon(Mx, 0.0);
    pon(My, 0.0);
    ASERTO((lista == NULL) != (pespil == NULL));
    // Both lists or neither is refused, as it would be unclear which one index i refers to. A
    // failed selection arrives here with two nulls and ends as FALSO.
    if ((lista == NULL) == (pespil == NULL)) return FALSO;
    if (lista != NULL) {
        ASERTO(i < lista->numCombs);
        if (i >= lista->numCombs || lista->comb == NULL) return FALSO;
        pon(N, lista->comb[i][0]);
        pon(Mx, lista->comb[i][4]);
        pon(My, lista->comb[i][5]);
        return CIERTO;
    }
    ASERTO_TEXTO(i < pespil->vertices.numero, "comb < pespil->vertices.numero");
    if (i >= pespil->vertices.numero || pespil->vertices.lista == NULL) return FALSO;
    const vertice_pesimo_t &v = pespil->vertices.lista[i];
    // The weight scales the three values alike: a vertex with N 200, Mx 30, My 10 and weight 0.5
    // gives 100, 15 and 5.
    pon(N, v.N * v.peso);
    pon(Mx, v.Mx * v.peso);
    pon(My, v.My * v.peso);
    return CIERTO;
}

BOOL hpesimo_esfuerzos_comb(const obra_t *obra, const planta_pilar_t *planta, const pesimos_t *pespil,
                            const combs_pilar_t *conf, const combs_pilar_t *lam, uint16_t comb, double *N,
                            double *Mx, double *My)
{
    const pesimos_t *p = NULL;
    const combs_pilar_t *l = NULL;
    uint16_t n = 0;
    hpesimo_selecciona(obra, planta, pespil, conf, lam, &p, &l, &n);
    // Steel entries, and a failed selection, go through the common reader. Only a worst-case set
    // continues below, because there the weight must not be applied.
    if (p == NULL || l != NULL) return hpesimo_esfuerzos(comb, N, Mx, My, l, p);
    // a set's vertex as stored
    pon(N, 0.0);
    pon(Mx, 0.0);
    pon(My, 0.0);
    ASERTO_TEXTO(comb < p->vertices.numero, "comb < pespil->vertices.numero");
    if (comb >= p->vertices.numero || p->vertices.lista == NULL) return FALSO;
    const vertice_pesimo_t &v = p->vertices.lista[comb];
    pon(N, v.N);
    pon(Mx, v.Mx);
    pon(My, v.My);
    return CIERTO;
}

uint16_t hpesimo_num_combs(const obra_t *obra, const planta_pilar_t *planta, const pesimos_t *pespil,
                           const combs_pilar_t *conf, const combs_pilar_t *lam)
{
    const pesimos_t *p = NULL;
    const combs_pilar_t *l = NULL;
    uint16_t n = 0;
    hpesimo_selecciona(obra, planta, pespil, conf, lam, &p, &l, &n);
    return n;
}

static BOOL es_referencia(double N, double Mx, double My)
{
    return IGUALES(N, s_ref[0]) && IGUALES(Mx, s_ref[1]) && IGUALES(My, s_ref[2]) ? CIERTO : FALSO;
}

int hpesimo_es_pesimo(const obra_t *obra, const planta_pilar_t *planta, const pesimos_t *pespil,
                      const combs_pilar_t *conf, const combs_pilar_t *lam)
{
    const pesimos_t *p = NULL;
    const combs_pilar_t *l = NULL;
    uint16_t n = 0;
    hpesimo_selecciona(obra, planta, pespil, conf, lam, &p, &l, &n);
    for (uint16_t i = 0; i < n; i++) {
        double N, Mx, My;
        // The weighted values are compared, the same ones that the dialog list shows, so a match
        // here corresponds to a highlighted row there.
        if (hpesimo_esfuerzos(i, &N, &Mx, &My, l, p) && es_referencia(N, Mx, My)) return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- the list being shown

void hpesimo_pon_lista(qitem lista, const pesimos_t *pespil, const combs_pilar_t *lista_combs)
{
    ASERTO((pespil == NULL) != (lista_combs == NULL));
    m_listaActiva = lista;
    s_pespil = pespil;
    s_lista_combs = lista_combs;
}

void hpesimo_llena_lista(qdlog dlg, qitem lista, const obra_t *obra, const planta_pilar_t *planta,
                         const pesimos_t *pespil, const combs_pilar_t *conf, const combs_pilar_t *lam)
{
    const pesimos_t *p = NULL;
    const combs_pilar_t *l = NULL;
    uint16_t n = 0;
    hpesimo_selecciona(obra, planta, pespil, conf, lam, &p, &l, &n);
    // The state is stored before the lines are defined, since hpesimo_dato_celda reads it to
    // supply the cells.
    m_listaActiva = lista;
    s_pespil = p;
    s_lista_combs = l;
    if (lista == NULL) return;
    // The line count is a signed 16-bit number, so 40000 entries would show as 32767 lines instead
    // of wrapping to a negative count.
    li_DefineLineas(lista, (int16_t)(n > SHRT_MAX ? SHRT_MAX : n), hpesimo_dato_celda, NULL);
    // A visible list is hidden while its columns and headings change, then shown and redrawn; one
    // that was already hidden stays hidden.
    const BOOL visible = dlg_ItemVisible(lista);
    if (visible) dlg_OcultaItem(dlg, lista);
    static const uint16_t textos[3] = {166, 167, 168};
    static const unsigned short unidades[3] = {CNV_FUERZA, CNV_MOMENTO, CNV_MOMENTO};
    for (int16_t c = 0; c < 3; c++) {
        li_SetFuncColumna(lista, c, hpesimo_dibuja_celda);
        const char *t = msg_texto(ENTPIL2, textos[c]);
        char *titulo = cad_formato("%s(%s)", t != NULL ? t : "", conv_texto_unidad(unidades[c]));
        li_CambiaTituloColumna(lista, c, titulo);
        cad_libera(titulo);
    }
    if (visible) {
        dlg_MuestraItem(dlg, lista);
        dlg_RedibujaItem(dlg, lista);
    }
}

void hpesimo_quita_lista(void)
{
    m_listaActiva = NULL;
    s_pespil = NULL;
    s_lista_combs = NULL;
}

void hpesimo_marca_combinacion(double N, double Mx, double My)
{
    s_ref[0] = N;
    s_ref[1] = Mx;
    s_ref[2] = My;
}

static uint32_t entradas_mostradas(void)
{
    if (s_lista_combs != NULL) return s_lista_combs->numCombs;
    return s_pespil != NULL ? s_pespil->vertices.numero : 0;
}

// The triple of row fila of the list shown; FALSO (zeros) beyond it.
static BOOL fila_mostrada(int16_t fila, double v[3])
{
    v[0] = v[1] = v[2] = 0.0;
    // The row is checked as signed first, because a negative one cast to unsigned would become a
    // huge index.
    if (fila < 0 || (uint32_t)fila >= entradas_mostradas()) return FALSO;
    return hpesimo_esfuerzos((uint16_t)fila, &v[0], &v[1], &v[2], s_lista_combs, s_pespil);
}

void *hpesimo_dato_celda(int16_t, int16_t fila, int16_t columna)
{
    double v[3];
    // The result is not needed here: a row past the end leaves zeros in v, and those are what the
    // cell shows.
    fila_mostrada(fila, v);
    switch (columna) {
    case 0: s_valor = conv_convierte(1, CNV_FUERZA, v[0]); break;
    case 1: s_valor = conv_convierte(1, CNV_MOMENTO, v[1]); break;
    case 2: s_valor = conv_convierte(1, CNV_MOMENTO, v[2]); break;
    default:
        ERROR_INTERNO();
        s_valor = 0.0;
        break;
    }
    return &s_valor;
}

void hpesimo_dibuja_celda(qlista lista, int16_t x, int16_t y, int16_t fila, int16_t columna, int16_t, BOOL,
                          const rect16_t *rect)
{
    ASERTO_TEXTO(m_listaActiva != NULL, "m_listaActiva != NULL");
    if (m_listaActiva == NULL || lista == NULL || rect == NULL) return;
    qdlog dlg = dlg_GetDlogPtr();
    ASERTO_TEXTO(dlg != NULL, "(dlgActivo) != NULL");
    if (dlg == NULL) return;
    // Works on a copy shrunk by one unit on each side, so the fill stays inside the cell's border:
    // left 10 and right 50 become 11 and 49.
    rect16_t r = *rect;
    r.left = (int16_t)(r.left + 1);
    r.top = (int16_t)(r.top + 1);
    r.right = (int16_t)(r.right - 1);
    r.bottom = (int16_t)(r.bottom - 1);
    double v[3];
    // The row must exist as well as match. Otherwise a row past the end, which reads as zeros,
    // would be marked when the reference is zero.
    const BOOL marcada = fila_mostrada(fila, v) && es_referencia(v[0], v[1], v[2]);
    // Only the reference's rows are filled: the others keep the ground the
    // list has laid (the dialog's ground colour, black in the column
    // dialogs, hid their black figures).  The cells live in the list's own
    // window: fill through its context, not the dialog's, which lies under it.
    plat_dc_t *dc = lista->hdcAux;
    if (marcada && dc != NULL) {
        plat_rect_t m = {r.left, r.top, r.right, r.bottom};
        plat_dc_rellena_rect(dc, &m, pal_Brocha(dc, 12));
    } else if (marcada) {
        dlg_RellenaRect(&r, 12);
    }
    // The text is drawn after the fill, which would otherwise cover it.
    li_DibujaCeldaNormal(m_listaActiva, lista, x, y, fila, columna);
}
