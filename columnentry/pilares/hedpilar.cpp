// hedpilar.cpp - the pieces of a column floor by floor (see hedpilar.h).
#define MODULO_FUENTE "hedpilar (VU2DAV)"

#include "hedpilar.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "convers.h"
#include "dlgextns.h"
#include "bucledlg.h"
#include "dlginfo.h"
#include "herram.h"
#include "velkstr.h"
#include "datmater.h"
#include "descpiez.h"
#include "obramat.h"
#include "opccalc.h"
#include "pilares.h"
#include "obrapil.h"
#include "placas.h"
#include "pzmetcal.h"
#include "pzmetopr.h"
#include "pzmetstr.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkspy.h"
#include "dtpil.h"
#include "escalas.h"
#include "odib.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplpanta.h"

// Filled by the hedpilar_registra_* functions and empty (all zero) until then. Code that calls a
// slot tests it first, so a missing service makes its action do nothing or show a blank instead of
// failing; a new use of a slot needs the same test.
static hedpilar_servicios_t s_servicios;

// ---------------------------------------------------------------- rows

void hedpilar_filas_visibles(uint16_t L, uint16_t b, uint16_t V, uint16_t s, uint16_t *primera, uint16_t *tras_ultima)
{
    // Floors are numbered from 1 and the range is half open. With 10 floors listed, no offset, 8
    // rows and scroll 0, ultima is 10 and prim 3, so the window is [3, 11); scroll 2 gives [1, 9).
    // When everything fits, the scroll is ignored and the range is just the listed floors, b + 1
    // to b + L.
    int ultima, prim;
    if (L > V) {
        ultima = L + b - s;
        prim = ultima - V + 1;
    } else {
        prim = b + 1;
        ultima = b + L;
    }
    if (prim < 1) prim = 1;
    *primera = (uint16_t)prim;
    *tras_ultima = (uint16_t)(ultima + 1);
}

// Row 0 is the top one and shows the highest visible floor, so floors descend as rows go down:
// with tras_ultima 11, floor 10 is row 0 and floor 9 is row 1. fila_de_item and
// hedpilar_planta_de_item rely on the same order when they go back from an item to a floor.
int16_t hedpilar_fila_de_planta(uint16_t tras_ultima, uint16_t planta) { return (int16_t)(tras_ultima - planta - 1); }

// The scroll that brings the column's top floor to the first row. With 20 floors, 8 rows and a
// column of 5 stories after floor 10, s = 20 - 15 = 5 and the window shows floors 8 to 15.
uint16_t hedpilar_scroll_centrado(const pilar_t *pilar, uint16_t L, uint16_t plantasObra, uint16_t V, uint16_t actual)
{
    // The position is left as it is when there is nothing to scroll, or when the column has as
    // many stories as there are rows or more.
    if (!(pilar->numPlantas < V && L > V)) return actual;
    int s = L - (pilar->primeraPlanta + pilar->numPlantas);
    // Near the bottom of the list the scroll stops at its last position. For a column of 5 stories
    // after floor 2, s would be 13, but 8 + 13 exceeds 20 floors, so s becomes 12 and the window
    // shows floors 1 to 8.
    if (plantasObra < V + s) s = L - V;
    return (uint16_t)(s < 0 ? 0 : s);
}

// ---------------------------------------------------------------- sizes

double hedpilar_dimension_minima(const obra_t *obra, BOOL es_pilar)
{
    // A piece that is not a column's gets a fixed lower limit. For a column the limit is what the
    // cover, the stirrup and the bar take up on both faces.
    if (!es_pilar) return 0.1;
    const double recub = obra->datosRes.opcPil != NULL ? obra->datosRes.opcPil->recubrimiento_geometrico_estribos : 0.0;
    double barra = 0.0, estribo = 0.0;
    // Only the last entry of each diameter list of the table counts. A missing table, an empty
    // list or an index outside its series leaves that term at zero, and with no options either the
    // minimum itself is zero.
    const tabla_armado_t *t = obra->datosRes.tablaPil;
    if (t != NULL) {
        const serie_diametros_t *sb = obra_diametros_barras_pilares(obra);
        const serie_diametros_t *se = obra_diametros_estr_pilares(obra);
        if (t->diamPil.numDiams > 0 && sb != NULL) {
            const uint16_t i = t->diamPil.diam[t->diamPil.numDiams - 1].indDiam;
            if (i < sb->numDiams) barra = sb->diam[i].diametro_mm;
        }
        if (t->diamPil.numDiamsEstr > 0 && se != NULL) {
            const uint16_t i = t->diamPil.indDiamEstr[t->diamPil.numDiamsEstr - 1];
            if (i < se->numDiams) estribo = se->diam[i].diametro_mm;
        }
    }
    // The cover is divided by 100 and the diameters by 1000 to reach metres; the sum is then
    // raised to the next whole centimetre. Cover 3, bar 16 and stirrup 8 give 2 x 0.054 = 0.108,
    // and floor(10.8 + 0.999) / 100 = 0.11. The 0.999, rather than 1, keeps a value already on a
    // centimetre where it is.
    const double x = 2.0 * (recub / 100.0 + barra / 1000.0 + estribo / 1000.0);
    return std::floor(x * 100.0 + 0.999) / 100.0;
}

static double acota(double v, double minimo)
{
    // The upper limit is applied first, so if the two ever crossed the minimum would win.
    if (v > HEDPILAR_DIM_MAXIMA_CALCULO) v = HEDPILAR_DIM_MAXIMA_CALCULO;
    if (v < minimo) v = minimo;
    return v;
}

// The two dimensions of a piece: a rectangle's widths, a circle's diameter
// twice, a steel member's overall dimensions.
static void dimensiones(const obra_t *obra, const descpiez_t *pieza, double *x, double *y)
{
    switch (descpiez_tipo(pieza)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        *x = descpiez_hdim_x(pieza);
        *y = descpiez_hdim_y(pieza);
        return;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        *x = *y = descpiez_hdiam(pieza);
        return;
    case DESCPIEZ_METALICA: {
        const miembro_metalico_t *m = descpiez_piezamet(pieza);
        // A steel member has one pair of overall dimensions only when its section is constant
        // along its length, which is why it is asserted before measuring at position 0.0.
        ASERTO(pzmetopr_seccion_constante(m) == CIERTO);
        double ox, oy;
        pzmetcal_propiedades_en_posicion(m, obra_datos_acero(obra), descpiez_traspuesta(pieza), NULL, 0.0, &ox, &oy, x, y);
        return;
    }
    default:
        ERROR_INTERNO();
        *x = *y = 0.0;
    }
}

static double area(const obra_t *obra, const descpiez_t *pieza)
{
    double x, y;
    // A steel piece would count as its enclosing rectangle, but the callers, aceptada and ajusta,
    // work with concrete pieces by the time they ask for an area.
    dimensiones(obra, pieza, &x, &y);
    return descpiez_tipo(pieza) == DESCPIEZ_HORMIGON_CIRCULAR ? M_PI * x * x / 4.0 : x * y;
}

// The circle of area x·y on story `planta`, rounded to 5 cm and lowered by
// 5 cm when the story below lies just under it both ways.
static double diametro_de(const obra_t *obra, const pilar_t *pilar, uint16_t planta, double x, double y)
{
    // 0.8862269 is the square root of pi, halved: the ratio between the side of a square and the
    // diameter of the circle of equal area. A 0.30 x 0.30 piece gives 0.30 / 0.886 = 0.3385,
    // rounded to 0.35.
    double d = prec_redondea(std::sqrt(x * y) / 0.8862269, 0.05);
    if (planta > 0) {
        double bx, by;
        dimensiones(obra, pilar->planta[planta - 1].pieza, &bx, &by);
        // Rounding up can make the circle slightly wider than the story below, which would then
        // have to grow. With 0.35 here and 0.32 x 0.32 below, the circle drops to 0.30 instead.
        if (bx < d && by < d && bx > d - 0.05 && by > d - 0.05) d -= 0.05;
    }
    return d;
}

double hedpilar_diametro_equivalente(const obra_t *obra, const pilar_t *pilar, uint16_t planta)
{
    double x, y;
    // Reads the piece the story has now, so it must be called before that piece is replaced. It
    // also serves for steel, through the member's overall dimensions.
    dimensiones(obra, pilar->planta[planta].pieza, &x, &y);
    return acota(diametro_de(obra, pilar, planta, x, y), hedpilar_dimension_minima(obra, CIERTO));
}

double hedpilar_lado_equivalente(const obra_t *obra, const pilar_t *pilar, uint16_t planta)
{
    // The reverse of the equivalent diameter: a circle of 0.40 gives 0.3545, rounded to 0.35. Like
    // its counterpart it needs the old piece still in place, and that piece must be circular.
    double s = prec_redondea(descpiez_hdiam(pilar->planta[planta].pieza) * 0.8862269, 0.05);
    if (planta + 1 < pilar->numPlantas) {
        double ax, ay;
        dimensiones(obra, pilar->planta[planta + 1].pieza, &ax, &ay);
        // Both widths of the story above must lie between s and s + 0.05. A 0.40 x 0.40 piece
        // above a computed 0.35 therefore raises the side to 0.40, so that the new square still
        // carries it.
        if (prec_es_mayor_igual(ax, s) && prec_es_menor_igual(ax, s + 0.05) && prec_es_mayor_igual(ay, s) &&
            prec_es_menor_igual(ay, s + 0.05))
            s += 0.05;
    }
    return acota(s, hedpilar_dimension_minima(obra, CIERTO));
}

double hedpilar_redondea_dimension(const obra_t *obra, double valor)
{
    // For the codes listed any size is accepted as typed; for the rest it goes to the 5 cm module,
    // so 0.33 becomes 0.35. The caller compares the result with the typed value to decide whether
    // to ask the user.
    switch (obra->normaHorm) {
    case 2:
    case 5:
    case 6:
    case 7:
        return valor;
    default:
        return prec_redondea(valor, 0.05);
    }
}

// ---------------------------------------------------------------- kind

static void pon_pieza(obra_t *obra, pilar_t *pilar, uint16_t planta, descpiez_t *pieza)
{
    // The story takes ownership of the new piece and the old one is freed here. Whatever is needed
    // from the old piece must be read or copied before this call, and pointers to it are dead
    // afterwards.
    descpiez_libera(pilar->planta[planta].pieza, obra->datosRes.series_perfiles);
    pilar->planta[planta].pieza = pieza;
}

// The reinforcement of a story is dropped: every span record (at the first
// story also those below it) emptied and made of the new kind.
static void vacia_resultados_planta(obra_t *obra, pilar_t *pilar, uint16_t planta, int tipo)
{
    auto vacia = [&](result_pilar_t *r) {
        for (uint16_t t = 0; r != NULL && t < r->numTramos; t++) {
            // The order matters: the contents are freed while their pointers are still there, then
            // the record is zeroed, then it is marked with the new kind. The section drawing
            // compares that mark with the piece's kind before using a record. A story without
            // results (NULL) is passed over.
            pires_libera_armado(&r->tramo[t], obra->datosRes.series_perfiles);
            r->tramo[t] = tramo_result_t{};
            r->tramo[t].tipoPil = tipo;
        }
    };
    vacia(pilar->planta[planta].result);
    if (planta == 0) vacia(pilar->result);
}

// Returns CIERTO only when the piece was replaced. All that can refuse the change, a missing
// member or a first story that does not admit the steel piece, is settled before the base plate,
// the results or the old piece are touched. Other stories are not adjusted here; that is left to
// hedpilar_ajusta_piezas_contiguas.
BOOL hedpilar_cambia_tipo_pieza(obra_t *obra, pilar_t *pilar, uint16_t planta, int tipo, BOOL traspuesta,
                                miembro_metalico_t *const *ultima_piezamet_editada)
{
    ASERTO(planta < pilar->numPlantas);
    if (planta >= pilar->numPlantas) return FALSO;
    descpiez_t *actual = pilar->planta[planta].pieza;
    const int antes = descpiez_tipo(actual);
    const double minimo = hedpilar_dimension_minima(obra, CIERTO);
    if (antes == tipo) {
        // With the kind unchanged, the one thing left to change is the orientation of a steel
        // member. Both flags are reduced to true or false before comparing, because a BOOL may
        // hold other nonzero values.
        if (tipo != DESCPIEZ_METALICA || (descpiez_traspuesta(actual) != FALSO) == (traspuesta != FALSO)) return FALSO;
        // The member is copied because pon_pieza frees the old piece. Results and base plate stay
        // as they are on this path.
        pon_pieza(obra, pilar, planta, descpiez_crea_metalica(pzmetstr_copia(descpiez_piezamet(actual), obra->datosRes.series_perfiles), traspuesta));
        return CIERTO;
    }
    // A steel piece needs a member: the last one edited, else the default
    // one; without either nothing changes.
    ASERTO_PUNTERO(ultima_piezamet_editada);
    const BOOL con_ultima = ultima_piezamet_editada != NULL && *ultima_piezamet_editada != NULL ? CIERTO : FALSO;
    if (tipo == DESCPIEZ_METALICA && !con_ultima && s_servicios.miembro_defecto == NULL) return FALSO;
    descpiez_t *metalica = NULL;
    if (tipo == DESCPIEZ_METALICA) {
        // The profile series must be loaded before a member is copied or created, since the copy
        // is made against them.
        if (obra->datosRes.series_perfiles == NULL && s_servicios.carga_series != NULL) s_servicios.carga_series(obra);
        miembro_metalico_t *m = con_ultima ? pzmetstr_copia(*ultima_piezamet_editada, obra->datosRes.series_perfiles)
                                           : s_servicios.miembro_defecto(obra);
        metalica = descpiez_crea_metalica(m, traspuesta);
        // a steel start needs its base plate: without one nothing changes
        if (planta == 0 && !obra_admite_primera_pieza(pilar, metalica, "#9605#")) {
            // The refused piece was not yet handed to the column, so it has to be freed here.
            descpiez_libera(metalica, obra->datosRes.series_perfiles);
            return FALSO;
        }
    }
    // Only a column that starts in steel has base plate data, so leaving steel at the first story
    // drops it.
    if (planta == 0 && pilar->dat_placa_anclaje != NULL) {
        ASERTO(antes == DESCPIEZ_METALICA);
        if (pilar->result != NULL && pilar->result->res_placa_anclaje != NULL) {
            // The plate's results are freed with the help of the plate data, so they must go
            // before datancl_libera and the pointer must be cleared.
            resancl_libera(pilar->dat_placa_anclaje, pilar->result->res_placa_anclaje);
            pilar->result->res_placa_anclaje = NULL;
        }
        datancl_libera(pilar->dat_placa_anclaje);
        pilar->dat_placa_anclaje = NULL;
    }
    vacia_resultados_planta(obra, pilar, planta, tipo);
    descpiez_t *nueva = NULL;
    switch (tipo) {
    case DESCPIEZ_HORMIGON_CIRCULAR:
        // The equivalent sizes are computed from the piece still stored in the story, which is why
        // the replacement waits until after the switch.
        nueva = descpiez_crea_hormigon_circular(hedpilar_diametro_equivalente(obra, pilar, planta));
        break;
    case DESCPIEZ_METALICA:
        nueva = metalica;
        break;
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        if (antes == DESCPIEZ_HORMIGON_CIRCULAR) {
            const double s = hedpilar_lado_equivalente(obra, pilar, planta);
            nueva = descpiez_crea_hormigon_rectangular(s, s);
        } else {
            // From steel: the sizes of a neighbour.
            const uint16_t v = planta > 0 ? (uint16_t)(planta - 1) : pilar->numPlantas > 1 ? (uint16_t)(planta + 1) : planta;
            const descpiez_t *vecina = pilar->planta[v].pieza;
            double x, y;
            if (descpiez_tipo(vecina) == DESCPIEZ_HORMIGON_CIRCULAR)
                x = y = hedpilar_diametro_equivalente(obra, pilar, v);
            else
                dimensiones(obra, vecina, &x, &y);
            // A steel neighbour can be narrower than concrete needs, so each side is brought
            // within the limits separately.
            nueva = descpiez_crea_hormigon_rectangular(acota(x, minimo), acota(y, minimo));
        }
        break;
    default:
        ERROR_INTERNO();
        return FALSO;
    }
    pon_pieza(obra, pilar, planta, nueva);
    if (planta == 0 && tipo == DESCPIEZ_METALICA) {
        ASERTO(pilar->dat_placa_anclaje == NULL);
        // The default plate is made from the piece just installed. The column owns both, and the
        // plate must exist before anything treats the start as steel.
        pilar->dat_placa_anclaje = datancl_crea_por_defecto(nueva);
    }
    return CIERTO;
}

// ---------------------------------------------------------------- consistency

// Whether the lower piece carries the upper one as it is.
static BOOL aceptada(const obra_t *obra, const descpiez_t *inf, const descpiez_t *sup)
{
    // Steel on either side is accepted without comparing. Two pieces of the same kind must fit in
    // both directions, while a rectangle and a circle are compared by area alone: a circle of 0.35
    // (area 0.0962) carries a 0.30 x 0.30 square (0.09).
    const int ti = descpiez_tipo(inf), ts = descpiez_tipo(sup);
    if (ti == DESCPIEZ_METALICA || ts == DESCPIEZ_METALICA) return CIERTO;
    if (ti == ts) {
        double ix, iy, sx, sy;
        dimensiones(obra, inf, &ix, &iy);
        dimensiones(obra, sup, &sx, &sy);
        return prec_es_mayor_igual(ix, sx) && prec_es_mayor_igual(iy, sy) ? CIERTO : FALSO;
    }
    return prec_es_mayor_igual(area(obra, inf), area(obra, sup));
}

// Story j brought to story a's piece: grown (crece) or shrunk.
static void ajusta(obra_t *obra, pilar_t *pilar, uint16_t j, uint16_t a, BOOL crece)
{
    // Called only when aceptada said no, so neither piece is steel. Story j keeps its own kind and
    // only its size changes. Both pieces are measured before pon_pieza frees the one of story j.
    const descpiez_t *pj = pilar->planta[j].pieza, *pa = pilar->planta[a].pieza;
    const int tj = descpiez_tipo(pj), ta = descpiez_tipo(pa);
    double jx, jy, ax, ay;
    dimensiones(obra, pj, &jx, &jy);
    dimensiones(obra, pa, &ax, &ay);
    // Each direction is decided separately. A 0.30 x 0.50 rectangle brought to a 0.40 x 0.40 one
    // becomes 0.40 x 0.50 when it grows and 0.30 x 0.40 when it shrinks.
    auto elige = [crece](double u, double v) { return crece ? (u > v ? u : v) : (u < v ? u : v); };
    descpiez_t *nueva;
    if (tj == DESCPIEZ_HORMIGON_CIRCULAR && ta == DESCPIEZ_HORMIGON_CIRCULAR)
        nueva = descpiez_crea_hormigon_circular(elige(jx, ax));
    else if (tj == DESCPIEZ_HORMIGON_CIRCULAR) {
        // A circle cannot take two widths, so a rectangular story a is first turned into the
        // square of equal area and then into a diameter, as when the kind is changed by hand.
        const double s = std::sqrt(area(obra, pa));   // the square of story a's area
        nueva = descpiez_crea_hormigon_circular(diametro_de(obra, pilar, j, s, s));
    } else
        nueva = descpiez_crea_hormigon_rectangular(elige(jx, ax), elige(jy, ay));
    pon_pieza(obra, pilar, j, nueva);
}

// Makes the rest of the column agree with story planta, which is itself never altered. Returns a
// heap list of the floors changed, which the caller frees with mem_free, or NULL with a count of
// zero when everything already agreed.
uint16_t *hedpilar_ajusta_piezas_contiguas(obra_t *obra, pilar_t *pilar, uint16_t planta, uint16_t *numModificadas)
{
    *numModificadas = 0;
    ASERTO(planta <= pilar->numPlantas);
    if (planta >= pilar->numPlantas) return NULL;
    uint16_t *lista = NULL;
    auto anota = [&](uint16_t j) {
        lista = (uint16_t *)mem_realloc(lista, (size_t)(*numModificadas + 1) * sizeof(uint16_t));
        // The list holds floor numbers of the building, counted from 1, not story indices: story 0
        // of a column with primeraPlanta 2 is noted as 3. That is the numbering the row functions
        // expect.
        lista[(*numModificadas)++] = (uint16_t)(j + pilar->primeraPlanta + 1);
    };
    // Stories below are enlarged until they carry the edited one, and in the next loop stories
    // above are reduced until it carries them. Each is compared with the edited story, not with
    // its neighbour, so a story that already agrees is skipped and the search goes on past it.
    for (uint16_t j = 0; j < planta; j++)
        if (!aceptada(obra, pilar->planta[j].pieza, pilar->planta[planta].pieza)) {
            ajusta(obra, pilar, j, planta, CIERTO);
            anota(j);
        }
    for (uint16_t i = (uint16_t)(planta + 1); i < pilar->numPlantas; i++)
        if (!aceptada(obra, pilar->planta[planta].pieza, pilar->planta[i].pieza)) {
            ajusta(obra, pilar, i, planta, FALSO);
            anota(i);
        }
    return lista;
}

// ---------------------------------------------------------------- row items

hedpilar_filas_t hedpilar_filas_edicion(const obra_t *obra)
{
    // The ids must match the dialog: 30 rows with two label items each fill 16 to 75, and the
    // three data groups with three items per row start at 76, 166 and 256 and end before 346.
    // Changing the number of rows means moving every start after it. All the floors of the job are
    // listed, without offset.
    return hedpilar_filas_t{obra->numPlantas, 0, 30, 14, 16, 76, 166, 256, 346, 10, 8};
}

hedpilar_filas_t hedpilar_filas_armado(const pilar_t *pilar)
{
    // The same scheme with 8 rows: labels 9 to 24, data groups from 25, 49 and 73, ending before
    // 97. Here only the column's own floors are listed, so the offset is its primeraPlanta.
    return hedpilar_filas_t{pilar->numPlantas, pilar->primeraPlanta, 8, 4, 9, 25, 49, 73, 97, 3, 3};
}

int16_t hedpilar_id_fila(const hedpilar_filas_t *f, uint16_t primera, uint16_t tras_ultima, uint16_t planta, int grupo)
{
    // A floor outside the window has no items, hence -1; callers that do not check the result must
    // pass a visible floor. With the editing rows and a window ending before 11, floor 9 is row 1,
    // its label is item 18 and its rectangle data start at 79.
    if (planta < primera || planta >= tras_ultima) return -1;
    const int r = hedpilar_fila_de_planta(tras_ultima, planta);
    switch (grupo) {
    case -1:
        return (int16_t)(f->primerIdEtiqueta + 2 * r);
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        return (int16_t)(f->primerDatRect + 3 * r);
    case DESCPIEZ_HORMIGON_CIRCULAR:
        return (int16_t)(f->primerDatCir + 3 * r);
    case DESCPIEZ_METALICA:
        return (int16_t)(f->primerDatMet + 3 * r);
    default:
        ERROR_INTERNO();
        return -1;
    }
}

// The row of an item of the rows (-1: none) and the group it belongs to
// (-1 the labels).
static int fila_de_item(const hedpilar_filas_t *f, int16_t id, int *grupo)
{
    if (id >= f->primerIdEtiqueta && id < f->primerDatRect) {
        *grupo = -1;
        return (id - f->primerIdEtiqueta) / 2;
    }
    // The inverse of hedpilar_id_fila. The ranges are half open, so item 80 of the editing rows
    // gives (80 - 76) / 3 = row 1 of group 0. The groups stand in the order of the DESCPIEZ_*
    // kinds, because the key handling compares the group returned with those constants.
    const int16_t inicio[3] = {f->primerDatRect, f->primerDatCir, f->primerDatMet};
    const int16_t fin[3] = {f->primerDatCir, f->primerDatMet, f->ultimoId};
    for (int g = 0; g < 3; g++)
        if (id >= inicio[g] && id < fin[g]) {
            *grupo = g;
            return (id - inicio[g]) / 3;
        }
    *grupo = -1;
    return -1;
}

int hedpilar_planta_de_item(const hedpilar_filas_t *f, uint16_t tras_ultima, const pilar_t *pilar, int16_t id)
{
    int grupo;
    const int r = fila_de_item(f, id, &grupo);
    if (r < 0 || r >= f->filasVisibles) return -1;
    const int planta = tras_ultima - 1 - r;   // the floor in that row
    // From a floor number counted from 1 to a story index counted from 0: with primeraPlanta 2,
    // floor 9 is story 6. A floor the column does not reach gives -1, even if its row is on
    // screen.
    const int story = planta - pilar->primeraPlanta - 1;
    return story >= 0 && story < pilar->numPlantas ? story : -1;
}

// The item of floor `planta` focused by a move: the first item of its group
// (the diameter for a circle) going down, the third (the button for steel)
// going up.
static int16_t item_de_destino(const hedpilar_filas_t *f, uint16_t primera, uint16_t tras_ultima, const pilar_t *pilar,
                               uint16_t planta, BOOL subiendo)
{
    // The floor must belong to the column and be visible; both callers check this, since the story
    // index is used here unchecked.
    const int tipo = descpiez_tipo(pilar->planta[planta - pilar->primeraPlanta - 1].pieza);
    const int16_t id = hedpilar_id_fila(f, primera, tras_ultima, planta, tipo);
    if (tipo == DESCPIEZ_METALICA) return id;
    if (tipo == DESCPIEZ_HORMIGON_CIRCULAR || subiendo) return (int16_t)(id + 2);
    return id;
}

// Returns the item to focus, or -1 when the key is not for the rows and the dialog should treat it
// as usual. *confirmar is set whenever the focus leaves, so that the caller can take in the field
// being left. Nothing in the dialog is changed here.
int16_t hedpilar_destino_tecla(const hedpilar_filas_t *f, uint16_t primera, uint16_t tras_ultima, const pilar_t *pilar,
                               int16_t foco, hedpilar_tecla_t tecla, BOOL tras_pilar_visible, BOOL *confirmar)
{
    *confirmar = FALSO;
    const int primeraPilar = pilar->primeraPlanta + 1, ultimaPilar = pilar->primeraPlanta + pilar->numPlantas;
    // Where the focus goes past either end of the column or of the window: the item after the
    // column if it is on screen, otherwise the entry item.
    auto fuera = [&]() { return tras_pilar_visible ? f->idTrasPilar : f->idEntrada; };
    if (foco == f->idEntrada) {
        if (tecla == HEDPILAR_ARRIBA) return -1;
        *confirmar = CIERTO;
        // From the entry item the focus goes to the highest floor of the column that is visible.
        // With a window ending before 11 and a column on floors 3 to 7 that is floor 7. If no
        // floor of the column is visible, the focus goes out of the rows.
        int planta = tras_ultima - 1;
        if (planta > ultimaPilar) planta = ultimaPilar;
        if (planta < primeraPilar || planta < primera) return fuera();
        return item_de_destino(f, primera, tras_ultima, pilar, (uint16_t)planta, FALSO);
    }
    int grupo;
    const int r = fila_de_item(f, foco, &grupo);
    if (r < 0 || grupo < 0) return -1;   // the labels and items outside the rows pass
    const int pos = (foco - (grupo == 0 ? f->primerDatRect : grupo == 1 ? f->primerDatCir : f->primerDatMet)) % 3;
    // The two widths of a rectangle share a row. Down or Enter on the first is left to the dialog,
    // and so is Up on any other item of the rectangle; only the remaining combinations change
    // floor.
    const BOOL ancho_x = grupo == DESCPIEZ_HORMIGON_RECTANGULAR && pos == 0 ? CIERTO : FALSO;
    int destino;
    BOOL subiendo = FALSO;
    if ((tecla == HEDPILAR_ABAJO || tecla == HEDPILAR_INTRO) && !ancho_x)
        destino = tras_ultima - 1 - r - 1;
    else if (tecla == HEDPILAR_ARRIBA && (ancho_x || grupo != DESCPIEZ_HORMIGON_RECTANGULAR)) {
        destino = tras_ultima - 1 - r + 1;
        subiendo = CIERTO;
    } else
        return -1;
    *confirmar = CIERTO;
    if (destino < primeraPilar || destino > ultimaPilar || destino < primera || destino >= tras_ultima) return fuera();
    return item_de_destino(f, primera, tras_ultima, pilar, (uint16_t)destino, subiendo);
}

// ---------------------------------------------------------------- the rows in their dialog

void hedpilar_registra_servicios(const hedpilar_servicios_t *servicios)
{
    // Replaces every slot at once, so calling it after the single-slot functions discards what
    // they registered. The structure is copied and need not outlive the call.
    if (servicios == NULL)
        s_servicios = hedpilar_servicios_t{};
    else
        s_servicios = *servicios;
}

void hedpilar_registra_elige_tipo(BOOL (*elige)(qdlog, qitem, int, BOOL, BOOL, int *, BOOL *))
{
    s_servicios.elige_tipo_pieza = elige;
}

void hedpilar_registra_edita_pieza(miembro_metalico_t *(*edita)(obra_t *, const miembro_metalico_t *, double))
{
    // The editor returns a new member, which then belongs to the piece, or NULL to leave things as
    // they were.
    s_servicios.edita_pieza = edita;
}

void hedpilar_registra_adapta_placa(void (*adapta_placa)(obra_t *, datancl_t *, const descpiez_t *))
{
    s_servicios.adapta_placa = adapta_placa;
}

void hedpilar_registra_carga_series(void (*carga)(obra_t *))
{
    s_servicios.carga_series = carga;
}

void hedpilar_registra_miembros(char *(*texto_pieza)(const obra_t *, const descpiez_t *, uint16_t),
                                miembro_metalico_t *(*miembro_defecto)(obra_t *))
{
    // The text returned by texto_pieza is released with cad_libera by the row code, so it must be
    // a string allocated for that; the member from miembro_defecto becomes property of the new
    // piece.
    s_servicios.texto_pieza = texto_pieza;
    s_servicios.miembro_defecto = miembro_defecto;
}

void hedpilar_registra_dibujo(void (*dibuja)(void *, qdlog, const rect16_t *, const obra_t *, const pilar_t *, uint16_t,
                                             BYTE))
{
    s_servicios.dibuja_seccion = dibuja;
}

// The drawing's bar group: its count and diameter in metres.
static dtpil_grupo_t grupo_dibujo(const serie_diametros_t *serie, const grupo_barras_t &g)
{
    // An empty group or a missing series gives zero bars and zero diameter, so the drawing shows
    // the section without that group.
    if (g.numBarras == 0 || serie == NULL) return dtpil_grupo_t{0, 0.0};
    return dtpil_grupo_t{g.numBarras, dmater_diam_mm_diametro(serie, g.indDiam) / 1000.0};
}

void hedpilar_dibuja_seccion_pilar(void *salida_dada, qdlog, const rect16_t *marco, const obra_t *obra,
                                   const pilar_t *pilar, uint16_t planta, BYTE color)
{
    ASERTO_PUNTERO(marco);
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(pilar);
    if (marco == NULL || obra == NULL || pilar == NULL || planta >= pilar->numPlantas) return;
    const planta_pilar_t *reg = &pilar->planta[planta];
    const int tipo = descpiez_tipo(reg->pieza);
    double L = 0, R = 0, B = 0, T = 0;
    descpiez_distancias_bordes(reg->pieza, obra->datosRes.series_perfiles, &R, &L, &T, &B);
    // Written as "not greater than zero" so that an invalid number is refused too. An empty piece
    // or frame would give a window without extent.
    if (!(L + R > 0.0) || !(B + T > 0.0) || marco->right <= marco->left || marco->bottom <= marco->top) return;
    vplan_salida_t *salida = static_cast<vplan_salida_t *>(salida_dada);
    BOOL propia = FALSO;
    // The output is the one given, else the current one if it is the screen, else one opened here.
    // Only the last is closed at the end; the others belong to someone else.
    if (salida == NULL) {
        salida = vplan_salida_actual();
        if (salida == NULL || vplan_salida(salida) != SALIDA_PANTALLA) {
            salida = vplpanta_abre(1);
            propia = CIERTO;
        }
    }
    if (salida == NULL) return;
    rect_metros_t vm, ant;
    rect_pixels_t vp;
    double asp = 0, esc = 0;
    // The window, scale and output in force are saved because the drawing replaces them; from here
    // on every path must reach the restoring calls at the end.
    e0_GetEstado(&vm, &vp, &ant, &asp, &esc);
    const int16_t antes = e0_Salida();
    e0_VentanaPixels(marco->left, marco->bottom, marco->right, marco->top, 0);
    // The window in metres is set around the piece's origin, with the distances to its edges, so
    // the section fills the frame even if the origin is off centre.
    e0_VentanaMetros(-L, -B, R, T, 1);
    e0_SetSalida(salida, e0_USERITEM);
    e0_Borra();   // the item's ground in colour 0 first: a redraw starts clean
    e0_Clip();
    vplan_pon_color(salida, color);
    if (tipo == DESCPIEZ_METALICA) {
        odib_dibuja_pieza_origen(salida, obra, reg, ODIB_ZONA_DIBUJO);
    } else {
        // the designed record of the story's top span, when it is one of this kind
        const tramo_result_t *r = NULL;
        if (reg->result != NULL && reg->result->numTramos > 0) r = &reg->result->tramo[reg->result->numTramos - 1];
        // A record marked insufficient or made for another kind of piece is ignored, and only the
        // outline is drawn.
        if (r != NULL && (r->insuficiente || r->tipoPil != tipo)) r = NULL;
        const serie_diametros_t *sb = dmater_serie_diametros_acero(obra_indice_acero_barras_pilares(obra));
        const serie_diametros_t *se = dmater_serie_diametros_acero(obra_indice_acero_estr_pilares(obra));
        // Centre of the section relative to its origin: with 0.10 to the left and 0.20 to the
        // right, the width is 0.30 and the centre lies at 0.05.
        const double xc = (R - L) / 2.0, yc = (T - B) / 2.0;
        if (tipo == DESCPIEZ_HORMIGON_CIRCULAR) {
            const double e = r != NULL && r->rc.estrC.numEstribos > 0 && se != NULL
                                 ? dmater_diam_mm_diametro(se, r->rc.estrC.indDiam) / 1000.0
                                 : 0.0;
            dtpil_dibuja_seccion_circ(salida, xc, yc, L + R, r != NULL ? grupo_dibujo(sb, r->rc.barras) : dtpil_grupo_t{0, 0.0},
                                      e);
        } else if (r != NULL) {
            dtpil_dibuja_seccion_rect(salida, xc, yc, L + R, B + T, grupo_dibujo(sb, r->rr.esq),
                                      grupo_dibujo(sb, r->rr.caraX), grupo_dibujo(sb, r->rr.caraY), r->rr.disp_cercos);
        } else {
            dtpil_dibuja_seccion_rect(salida, xc, yc, L + R, B + T, {0, 0.0}, {0, 0.0}, {0, 0.0}, NULL);
        }
    }
    // The state is put back before an output opened here is closed, and the dialog's clipping
    // comes last because e0_Clip had narrowed it to this item.
    e0_SetEstado(&vm, &vp, &ant, &asp, &esc);
    e0_SetSalida(salida, antes);
    if (propia) vplan_cierra_salida(salida);
    dlg_RestauraClip();
}

void hedpilar_actualiza_fila(qdlog dlg, const obra_t *obra, const pilar_t *pilar, const hedpilar_filas_t *f,
                             uint16_t primera, uint16_t tras_ultima, uint16_t planta)
{
    const int story = planta - pilar->primeraPlanta - 1;
    // Floors outside the column or the window are passed over, which lets callers hand in whole
    // lists of floors without filtering them.
    if (story < 0 || story >= pilar->numPlantas || planta < primera || planta >= tras_ultima) return;
    const descpiez_t *pieza = pilar->planta[story].pieza;
    const int tipo = descpiez_tipo(pieza);
    switch (tipo) {
    case DESCPIEZ_HORMIGON_RECTANGULAR: {
        const int16_t id = hedpilar_id_fila(f, primera, tras_ultima, planta, tipo);
        h_SetValorItem(dlg, dlg_GetItem(dlg, id), descpiez_hdim_x(pieza), 2);
        h_SetValorItem(dlg, dlg_GetItem(dlg, (int16_t)(id + 2)), descpiez_hdim_y(pieza), 2);
        break;
    }
    case DESCPIEZ_HORMIGON_CIRCULAR: {
        const int16_t id = hedpilar_id_fila(f, primera, tras_ultima, planta, tipo);
        h_SetValorItem(dlg, dlg_GetItem(dlg, (int16_t)(id + 2)), descpiez_hdiam(pieza), 2);
        break;
    }
    case DESCPIEZ_METALICA: {
        qitem boton = dlg_GetItem(dlg, hedpilar_id_fila(f, primera, tras_ultima, planta, tipo));
        char *n = s_servicios.texto_pieza != NULL ? s_servicios.texto_pieza(obra, pieza, 10) : NULL;
        dlg_SetTextoItem(dlg, boton, n != NULL ? n : " ");
        if (n != NULL) cad_libera(n);
        break;
    }
    default:
        ERROR_INTERNO();
        return;
    }
    // The section drawing is the item next to the label, and it is redrawn because it depends on
    // the size just written.
    qitem dibujo = dlg_GetItem(dlg, (int16_t)(hedpilar_id_fila(f, primera, tras_ultima, planta, -1) + 1));
    ASERTO_TEXTO(dibujo->tipo == _UserItem, "userItem->tipo == _UserItem");
    dlg_RedibujaItem(dlg, dibujo);
}

static void muestra_grupos(qdlog dlg, const hedpilar_filas_t *f, uint16_t primera, uint16_t tras_ultima, uint16_t planta,
                           int mostrado)
{
    // The three groups of a row are alternatives, so at most one stays shown; -1 hides them all.
    // The floor must be visible, since its ids are not checked.
    for (int g = DESCPIEZ_HORMIGON_RECTANGULAR; g <= DESCPIEZ_METALICA; g++) {
        const int16_t id = hedpilar_id_fila(f, primera, tras_ultima, planta, g);
        dlg_MuestraItems(dlg, id, (int16_t)(id + 2), g == mostrado ? CIERTO : FALSO);
    }
}

void hedpilar_muestra_filas(qdlog dlg, const pilar_t *pilar, const hedpilar_filas_t *f, uint16_t primera,
                            uint16_t tras_ultima)
{
    for (uint16_t planta = primera; planta < tras_ultima; planta++) {
        qitem etiqueta = dlg_GetItem(dlg, hedpilar_id_fila(f, primera, tras_ultima, planta, -1));
        qitem dibujo = dlg_GetItem(dlg, (int16_t)(etiqueta->id + 1));
        const int story = planta - pilar->primeraPlanta - 1;
        if (story < 0 || story >= pilar->numPlantas) {
            // The label's colour doubles as the row's state: 8 for a floor outside the column, 4
            // for one inside. A row already in the right state is skipped, so a caller that needs
            // it done again must first set another colour, as hedpilar_prepara_filas does with 7.
            if (etiqueta->color == 8) continue;
            etiqueta->color = 8;
            dlg_RedibujaItem(dlg, etiqueta);
            dlg_OcultaItem(dlg, dibujo);
            muestra_grupos(dlg, f, primera, tras_ultima, planta, -1);
        } else if (etiqueta->color != 4) {
            etiqueta->color = 4;
            dlg_RedibujaItem(dlg, etiqueta);
            dlg_MuestraItem(dlg, dibujo);
            const int tipo = descpiez_tipo(pilar->planta[story].pieza);
            muestra_grupos(dlg, f, primera, tras_ultima, planta, tipo == DESCPIEZ_METALICA ? -1 : tipo);
        }
    }
}

// The rows of the floors changed written again.
static void escribe_cambiadas(qdlog dlg, const obra_t *obra, const pilar_t *pilar, const hedpilar_filas_t *f,
                              uint16_t primera, uint16_t tras_ultima, const uint16_t *plantas, uint16_t n)
{
    for (uint16_t i = 0; i < n; i++) hedpilar_actualiza_fila(dlg, obra, pilar, f, primera, tras_ultima, plantas[i]);
}

// The type of the item decides the action: the drawing changes the kind of piece, a text field its
// size and the button its steel member. CIERTO means that the story's piece was replaced. *ultima
// keeps, from one call to the next, a copy of the last member edited, which serves as the model
// for new steel pieces.
BOOL hedpilar_evento_fila(qdlog dlg, qitem item, qevt evt, obra_t *obra, pilar_t *pilar, const hedpilar_filas_t *f,
                          uint16_t primera, uint16_t tras_ultima, const char *pregunta, BOOL es_pilar,
                          miembro_metalico_t **ultima)
{
    ASERTO(item->tipo == _UserItem || item->tipo == _EditText || item->tipo == _Boton);
    ASERTO_TEXTO(ultima != NULL, "(ultima_piezamet_editada) != NULL");
    const int story = hedpilar_planta_de_item(f, tras_ultima, pilar, item->id);
    if (story < 0 || ultima == NULL) return FALSO;
    const uint16_t planta = (uint16_t)(story + pilar->primeraPlanta + 1);
    descpiez_t *pieza = pilar->planta[story].pieza;
    const int tipo = descpiez_tipo(pieza);
    qitem dibujo = dlg_GetItem(dlg, (int16_t)(hedpilar_id_fila(f, primera, tras_ultima, planta, -1) + 1));
    BOOL cambiado = FALSO;
    if (item->tipo == _UserItem) {
        if (evt == NULL || !evt_EsClic(evt) || s_servicios.elige_tipo_pieza == NULL) return FALSO;
        const BOOL traspuesta = tipo == DESCPIEZ_METALICA ? descpiez_traspuesta(pieza) : FALSO;
        int nuevo = tipo;
        BOOL nuevaT = traspuesta;
        if (s_servicios.elige_tipo_pieza(dlg, item, tipo, traspuesta, es_pilar, &nuevo, &nuevaT))
            cambiado = hedpilar_cambia_tipo_pieza(obra, pilar, (uint16_t)story, nuevo, nuevaT, ultima);
        if (cambiado) {
            hedpilar_actualiza_fila(dlg, obra, pilar, f, primera, tras_ultima, planta);
            const int t = descpiez_tipo(pilar->planta[story].pieza);
            // The row is already marked as inside the column, so hedpilar_muestra_filas would skip
            // it; the group of the new kind has to be shown here.
            muestra_grupos(dlg, f, primera, tras_ultima, planta, t);
        }
    } else if (item->tipo == _EditText) {
        double valor = 0.0;
        const BOOL valido = h_LeeValorItem(item, hedpilar_dimension_minima(obra, es_pilar), HEDPILAR_DIM_MAXIMA, &valor) == 1;
        if (valido) {
            const double redondeado = hedpilar_redondea_dimension(obra, valor);
            // The question appears only when rounding would alter the value. Typing 0.33 where the
            // module applies keeps 0.33 if the answer is 1 and stores 0.35 otherwise.
            if (prec_son_distintos(redondeado, valor) && di_DlogSiNo(pregunta, valor) != 1) valor = redondeado;
            if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR) {
                // The first item of the three is the X width and the third the Y width. The one
                // not edited keeps its stored value, since a new piece needs both.
                const BOOL x = (item->id - f->primerDatRect) % 3 == 0 ? CIERTO : FALSO;
                const double vx = x ? valor : descpiez_hdim_x(pieza), vy = x ? descpiez_hdim_y(pieza) : valor;
                if (prec_son_distintos(vx, descpiez_hdim_x(pieza)) || prec_son_distintos(vy, descpiez_hdim_y(pieza))) {
                    pon_pieza(obra, pilar, (uint16_t)story, descpiez_crea_hormigon_rectangular(vx, vy));
                    cambiado = CIERTO;
                }
            } else if (tipo == DESCPIEZ_HORMIGON_CIRCULAR && prec_son_distintos(valor, descpiez_hdiam(pieza))) {
                pon_pieza(obra, pilar, (uint16_t)story, descpiez_crea_hormigon_circular(valor));
                cambiado = CIERTO;
            }
        }
        // The value stored is shown again, the typed one when it was taken.
        hedpilar_actualiza_fila(dlg, obra, pilar, f, primera, tras_ultima, planta);
    } else {
        ASERTO(item->id >= f->primerDatMet && item->id < f->ultimoId);
        if (tipo != DESCPIEZ_METALICA || s_servicios.edita_pieza == NULL) return FALSO;
        // the floor's height is the member's length
        const double altura = obra_cota_planta(obra, planta) - obra_cota_planta(obra, (uint16_t)(planta - 1));
        // A floor without positive height still needs a member with some length, so 1.0 is used.
        miembro_metalico_t *nuevo = s_servicios.edita_pieza(obra, descpiez_piezamet(pieza), altura > 0.0 ? altura : 1.0);
        if (nuevo != NULL) {
            // The copy is taken before the new member is handed to the piece, so the two have
            // separate owners and the model survives later changes to the column.
            if (*ultima != NULL) pzmetstr_libera(*ultima);
            *ultima = pzmetstr_copia(nuevo, obra->datosRes.series_perfiles);
            // The plate's results no longer hold once a member has changed. The plate data stay
            // and are only adapted, further down, when the first story was the one edited.
            if (pilar->result != NULL && pilar->result->res_placa_anclaje != NULL) {
                resancl_libera(pilar->dat_placa_anclaje, pilar->result->res_placa_anclaje);
                pilar->result->res_placa_anclaje = NULL;
            }
            // The orientation is read from the old piece while the arguments are evaluated, before
            // pon_pieza frees it. After this line pieza must not be used.
            pon_pieza(obra, pilar, (uint16_t)story, descpiez_crea_metalica(nuevo, descpiez_traspuesta(pieza)));
            if (story == 0 && pilar->dat_placa_anclaje != NULL && s_servicios.adapta_placa != NULL)
                s_servicios.adapta_placa(obra, pilar->dat_placa_anclaje, pilar->planta[0].pieza);
            cambiado = CIERTO;
        }
        hedpilar_actualiza_fila(dlg, obra, pilar, f, primera, tras_ultima, planta);
    }
    if (cambiado) dlg_RedibujaItem(dlg, dibujo);
    // Only columns keep their stories in agreement. The floors changed come back as building floor
    // numbers, and those not on screen are ignored when the rows are rewritten.
    if (cambiado && es_pilar) {
        uint16_t n = 0;
        uint16_t *cambiadas = hedpilar_ajusta_piezas_contiguas(obra, pilar, (uint16_t)story, &n);
        escribe_cambiadas(dlg, obra, pilar, f, primera, tras_ultima, cambiadas, n);
        if (cambiadas != NULL) mem_free(cambiadas);
    }
    return cambiado;
}

void hedpilar_filas_visibles_dlg(qdlog dlg, const hedpilar_filas_t *f, uint16_t *primera, uint16_t *tras_ultima)
{
    int16_t s = 0;
    // The scroll bar is consulted only when there are more floors than rows; otherwise the
    // position counts as 0.
    if (f->plantasListadas > f->filasVisibles) s = scr_GetPosicion(dlg_GetItem(dlg, f->idScroll));
    hedpilar_filas_visibles(f->plantasListadas, f->desplazamiento, f->filasVisibles, (uint16_t)(s < 0 ? 0 : s), primera,
                            tras_ultima);
}

void hedpilar_prepara_filas(qdlog dlg, const pilar_t *pilar, const hedpilar_filas_t *f, int flags, BOOL mostrar)
{
    uint16_t primera, tras;
    hedpilar_filas_visibles_dlg(dlg, f, &primera, &tras);
    const int listadas = tras - primera;
    for (int r = 0; r < f->filasVisibles; r++) {
        const int16_t etiqueta = (int16_t)(f->primerIdEtiqueta + 2 * r);
        // Bit 1 shows or hides whole rows, bit 2 writes the floor numbers and resets the label
        // colours, and all three bits together also show the data group of each story. Rows beyond
        // the last listed floor are hidden with every item they have.
        if (flags & 1) {
            if (r >= listadas) {
                dlg_MuestraItems(dlg, etiqueta, (int16_t)(etiqueta + 1), FALSO);
                for (int16_t g : {f->primerDatRect, f->primerDatCir, f->primerDatMet})
                    dlg_MuestraItems(dlg, (int16_t)(g + 3 * r), (int16_t)(g + 3 * r + 2), FALSO);
                continue;
            }
            if (mostrar) dlg_MuestraItems(dlg, etiqueta, (int16_t)(etiqueta + 1), CIERTO);
        }
        if (r >= listadas) continue;
        const uint16_t planta = (uint16_t)(tras - 1 - r);
        if (flags & 2) {
            char n[16];
            snprintf(n, sizeof n, "%u", (unsigned)planta);
            dlg_SetTextoItem(dlg, dlg_GetItem(dlg, etiqueta), n);
            dlg_GetItem(dlg, etiqueta)->color = 7;   // shown or greyed again below
        }
        const int story = planta - pilar->primeraPlanta - 1;
        if ((flags & 7) == 7 && story >= 0 && story < pilar->numPlantas)
            muestra_grupos(dlg, f, primera, tras, planta, descpiez_tipo(pilar->planta[story].pieza));
    }
    hedpilar_muestra_filas(dlg, pilar, f, primera, tras);
}

void hedpilar_actualiza_filas(qdlog dlg, const obra_t *obra, const pilar_t *pilar, const hedpilar_filas_t *f,
                              uint16_t desde, uint16_t hasta)
{
    // The window is worked out once for the whole range. Both ends are included and are floor
    // numbers, not story indices.
    uint16_t primera, tras;
    hedpilar_filas_visibles_dlg(dlg, f, &primera, &tras);
    for (uint16_t planta = desde; planta <= hasta; planta++)
        hedpilar_actualiza_fila(dlg, obra, pilar, f, primera, tras, planta);
}

void hedpilar_actualiza_lista(qdlog dlg, const obra_t *obra, const pilar_t *pilar, const hedpilar_filas_t *f, uint16_t n,
                              const uint16_t *plantas)
{
    uint16_t primera, tras;
    hedpilar_filas_visibles_dlg(dlg, f, &primera, &tras);
    for (uint16_t i = 0; i < n; i++) hedpilar_actualiza_fila(dlg, obra, pilar, f, primera, tras, plantas[i]);
}

void hedpilar_centra_filas(qdlog dlg, const obra_t *obra, const pilar_t *pilar, const hedpilar_filas_t *f)
{
    const BOOL con_barra = f->plantasListadas > f->filasVisibles ? CIERTO : FALSO;
    const uint16_t actual = con_barra ? (uint16_t)scr_GetPosicion(dlg_GetItem(dlg, f->idScroll)) : 0;
    const uint16_t nueva = hedpilar_scroll_centrado(pilar, f->plantasListadas, obra->numPlantas, f->filasVisibles, actual);
    // If the position does not move, the texts are still right and only the marking of the rows
    // needs bringing up to date.
    if (!con_barra || nueva == actual) {
        uint16_t primera, tras;
        hedpilar_filas_visibles_dlg(dlg, f, &primera, &tras);
        hedpilar_muestra_filas(dlg, pilar, f, primera, tras);
        return;
    }
    // The new position must be set first, because the two calls after it read the window from the
    // scroll bar. The old position is passed on so that the last one can tell what each row showed
    // before.
    scr_SetPosicion(dlg, dlg_GetItem(dlg, f->idScroll), nueva);
    hedpilar_prepara_filas(dlg, pilar, f, 7, CIERTO);
    hedpilar_desplaza_filas(dlg, obra, pilar, f, actual);
}

void hedpilar_desplaza_filas(qdlog dlg, const obra_t *obra, const pilar_t *pilar, const hedpilar_filas_t *f,
                             uint16_t anterior)
{
    uint16_t primera, tras, primeraAntes, trasAntes;
    hedpilar_filas_visibles_dlg(dlg, f, &primera, &tras);
    // The bar already stands at the new position, so the previous window is rebuilt from the old
    // one to compare row by row.
    hedpilar_filas_visibles(f->plantasListadas, f->desplazamiento, f->filasVisibles, anterior, &primeraAntes, &trasAntes);
    for (uint16_t planta = primera; planta < tras; planta++) {
        const int story = planta - pilar->primeraPlanta - 1;
        if (story < 0 || story >= pilar->numPlantas) continue;
        const int r = hedpilar_fila_de_planta(tras, planta);
        // The same row in the earlier window: if that ended before 11 and the present one ends
        // before 10, row 1 went from floor 9 to floor 8.
        const int antes = (trasAntes - 1 - r) - pilar->primeraPlanta - 1;   // the story the row showed
        qitem etiqueta = dlg_GetItem(dlg, hedpilar_id_fila(f, primera, tras, planta, -1));
        const descpiez_t *ahora = pilar->planta[story].pieza;
        const descpiez_t *previa = antes >= 0 && antes < pilar->numPlantas ? pilar->planta[antes].pieza : NULL;
        const BOOL extremo = story == 0 || story == pilar->numPlantas - 1 || antes == 0 || antes == pilar->numPlantas - 1;
        const BOOL distinta = previa == NULL || !descpiez_iguales(ahora, previa);
        // A row whose piece equals the one it showed before keeps its text and drawing, which
        // spares redrawing while scrolling. Rows that show or showed the first or last story are
        // written in any case.
        if (!((etiqueta->color == 4 && distinta) || extremo)) continue;
        if (previa == NULL || descpiez_tipo(previa) != descpiez_tipo(ahora)) {
            const int t = descpiez_tipo(ahora);
            muestra_grupos(dlg, f, primera, tras, planta, t == DESCPIEZ_METALICA ? -1 : t);
        }
        hedpilar_actualiza_fila(dlg, obra, pilar, f, primera, tras, planta);
    }
}

BOOL hedpilar_teclado_filas(qdlog dlg, qevt evt, const pilar_t *pilar, const hedpilar_filas_t *f,
                            void (*confirmar)(qdlog dlg))
{
    if (evt == NULL || !evt_EsTeclado(evt)) return FALSO;
    hedpilar_tecla_t tecla;
    // Enter arrives as character 13; the arrows arrive with character 0 and are told apart by
    // their scan codes, 72 for Up and 80 for Down. Any other key is left to the dialog.
    if (evt_GetTecla(evt) == 13)
        tecla = HEDPILAR_INTRO;
    else if (evt_GetTecla(evt) == 0 && evt_GetCodigo(evt) == 72)
        tecla = HEDPILAR_ARRIBA;
    else if (evt_GetTecla(evt) == 0 && evt_GetCodigo(evt) == 80)
        tecla = HEDPILAR_ABAJO;
    else
        return FALSO;
    qitem foco = dlg_GetItemFoco(dlg);
    if (foco == NULL) return FALSO;
    uint16_t primera, tras;
    hedpilar_filas_visibles_dlg(dlg, f, &primera, &tras);
    BOOL confirma = FALSO;
    const BOOL visible = dlg_ItemVisible(dlg_GetItem(dlg, f->idTrasPilar));
    const int16_t destino = hedpilar_destino_tecla(f, primera, tras, pilar, foco->id, tecla, visible, &confirma);
    if (destino < 0) return FALSO;
    // The field is confirmed while it still has the focus, and only then does the focus move on.
    if (confirma && confirmar != NULL) confirmar(dlg);
    dlg_SetFoco(dlg, dlg_GetItem(dlg, destino), 0);
    return CIERTO;
}

void hedpilar_dibuja_seccion(void *salida, qdlog dlg, qitem userItem, const obra_t *obra, pilar_t *pilar, uint16_t planta)
{
    ASERTO_PUNTERO(pilar);
    ASERTO(planta < pilar->numPlantas);
    if (pilar == NULL || planta >= pilar->numPlantas || s_servicios.dibuja_seccion == NULL) return;
    rect16_t marco = userItem->ritem;
    // A margin of 2 pixels on each side keeps the section off the item's border: a 40 x 40 item
    // leaves 36 x 36. The frame is a copy, so the item itself is not altered.
    marco.left = (int16_t)(marco.left + 2);
    marco.top = (int16_t)(marco.top + 2);
    marco.right = (int16_t)(marco.right - 2);
    marco.bottom = (int16_t)(marco.bottom - 2);
    // The angle is changed in the column itself for the length of the call, so it must be put back
    // on every way out; do not add a return between the two assignments.
    const double giro = pilar->giro;
    pilar->giro = 0.0;   // the section as the column stands, unturned
    s_servicios.dibuja_seccion(salida, dlg, &marco, obra, pilar, planta, 7);
    pilar->giro = giro;
}

void hedpilar_redibuja_seccion(qdlog dlg, const pilar_t *pilar, const hedpilar_filas_t *f, uint16_t planta)
{
    uint16_t primera, tras;
    hedpilar_filas_visibles_dlg(dlg, f, &primera, &tras);
    // Here planta is a story index counted from 0, unlike in hedpilar_actualiza_fila, and is
    // turned into a floor number before looking up the row. A story out of the window has no item
    // and is left alone.
    const uint16_t piso = (uint16_t)(planta + pilar->primeraPlanta + 1);
    const int16_t id = hedpilar_id_fila(f, primera, tras, piso, -1);
    if (id < 0) return;
    dlg_RedibujaItem(dlg, dlg_GetItem(dlg, (int16_t)(id + 1)));
}

void hedpilar_redibuja_secciones(qdlog dlg, const pilar_t *pilar, const hedpilar_filas_t *f)
{
    // Goes through every story of the column; those not on screen drop out in the call.
    for (uint16_t k = 0; k < pilar->numPlantas; k++) hedpilar_redibuja_seccion(dlg, pilar, f, k);
}
