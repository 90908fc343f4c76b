// imp_exp.cpp - a job's geometry in an interchange text (see imp_exp.h).
#define MODULO_FUENTE "imp_exp (ENTPIL2)"
#include "imp_exp.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "bucledlg.h"
#include "ayuda.h"
#include "cotas.h"
#include "dgcalc.h"
#include "dlginfo.h"
#include "dlgwin95.h"
#include "intercam.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "obrapil.h"
#include "obrapunt.h"
#include "piezas.h"
#include "sdpilar.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkref.h"
#include "velkstr.h"

// Most groups a file may declare. imp_exp_lee_datos checks the count against it and passes the
// same number to the message, so a change here alters both.
#define MAX_GRUPOS 220

// Indexed by the job's fijacion (0..8), holding the file's code (1..9): 0 is written as 5, 3 as 7.
// The table is a permutation, so lee_pilares can search it backwards. A repeated or missing code
// would break the round trip.
static const int s_fijacion_fichero[9] = {5, 1, 3, 7, 9, 2, 6, 8, 4};

// The running names of unnamed contours and lines, for the whole run.
static char s_nombre_contorno[20] = "C1";
// nombre_corriente advances both names in place and nothing resets them, so a second import in the
// same run goes on from where the first stopped.
static char s_nombre_linea[20] = "L1";

/* ---------------------------------------------------------------- the definition */

intercambio_t *imp_exp_definicion(void)
{
    // The number after each type is its count of fields. It has to agree with the intc_anyade_*
    // calls in imp_exp_exporta and with the field indices read by the lee_* functions: PILAR has
    // 11, the column number in field 0 and the foundation flag in field 10. The caller releases
    // the result with intc_libera.
    intercambio_t *d = intc_crea(IMP_EXP_NOMBRE, IMP_EXP_VERSION);
    intc_define_registro(d, "OBRA", 6);
    intc_define_registro(d, "CIMENTACION", 2);
    intc_define_registro(d, "GRUPO", 3);
    intc_define_registro(d, "PLANTA", 3);
    intc_define_registro(d, "PILAR", 11);
    intc_define_registro(d, "CONTORNO", 7);
    intc_define_registro(d, "LINEA_REPLANTEO", 6);
    intc_define_registro(d, "TRAMO_PILAR_RECT", 4);
    intc_define_registro(d, "TRAMO_PILAR_CIRC", 3);
    intc_define_registro(d, "VERTICE_CONTORNO", 4);
    return d;
}

/* ---------------------------------------------------------------- export */

static std::string texto_visibilidad(const BOOL *visible, uint16_t n)
{
    // One letter per entry, so CIERTO, FALSO, CIERTO with n = 3 gives "SNS". A NULL array gives
    // all "N", which keeps the length that lee_visibilidad demands on the way back.
    std::string t;
    for (uint16_t k = 0; k < n; k++) t += visible != NULL && visible[k] ? 'S' : 'N';
    return t;
}

// Refuses the whole job as soon as one floor of one column has a section of a type without a
// record. A floor without a section passes. imp_exp_exporta does not repeat this test and would
// write such sections as rectangles, so it has to be asked first, as imp_exp_opcion does.
BOOL imp_exp_exportable(const obra_t *obra)
{
    for (uint16_t i = 0; i < obra->numPilares; i++)
        for (uint16_t j = 0; j < obra->pilar[i].numPlantas; j++) {
            const descpiez_t *p = obra->pilar[i].planta[j].pieza;
            if (p == NULL) continue;
            const int tipo = descpiez_tipo(p);
            if (tipo == DESCPIEZ_METALICA || tipo == DESCPIEZ_GENERICA) return FALSO;   // no record for them
        }
    return CIERTO;
}

// Takes the name over: it is freed here once added, so callers can pass the result of an
// obra_nombre_* function directly and must not use it afterwards.
static void anyade_nombre(dato_registro_t *d, char *nombre)
{
    intc_anyade_texto(d, nombre);
    cad_libera(nombre);
}

// Gathers every record in memory and writes the file once at the end. Columns, floors, contours,
// vertices and lines are counted from 0 in the job and from 1 in the file, hence the + 1 on their
// numbers.
void imp_exp_exporta(obra_t *obra, const char *fichero)
{
    intercambio_t *d = imp_exp_definicion();
    const cota_puntos_t *pb = &obra->puntos->PunBase;
    // Visibility lists have one entry more than there are groups: 3 groups give 4 letters.
    const uint16_t nvis = (uint16_t)(obra->numGrupos + 1);

    dato_registro_t *r = intc_nuevo_dato(d, intc_registro(d, "OBRA"));
    intc_anyade_texto(r, obra->titulo_1);
    // The order is fixed: imp_exp_lee_datos reads these counts back as fields 1 to 5 of the
    // record.
    for (uint16_t n : {obra->numGrupos, obra->numPlantas, obra->numPilares, obra->numContornos, obra->numLineasRepl})
        intc_anyade_ushort(r, n);

    r = intc_nuevo_dato(d, intc_registro(d, "CIMENTACION"));
    anyade_nombre(r, obra_nombre_cimentacion(obra));
    intc_anyade_real(r, obra->cotaCim);

    for (uint16_t g = 1; g <= obra->numGrupos; g++) {
        r = intc_nuevo_dato(d, intc_registro(d, "GRUPO"));
        intc_anyade_ushort(r, g);
        anyade_nombre(r, obra_nombre_grupo(obra, g));
        intc_anyade_ushort(r, obra->grupo[g - 1].numPlantas);
    }
    for (uint16_t p = 1; p <= obra->numPlantas; p++) {
        r = intc_nuevo_dato(d, intc_registro(d, "PLANTA"));
        intc_anyade_ushort(r, p);
        anyade_nombre(r, obra_nombre_planta(obra, p));
        intc_anyade_real(r, obra->planta[p - 1].altura);
    }

    registro_t *rect = intc_registro(d, "TRAMO_PILAR_RECT"), *circ = intc_registro(d, "TRAMO_PILAR_CIRC");
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        const pilar_t *pil = &obra->pilar[i];
        double x = 0.0, y = 0.0;
        cota_xy_punto(pil->punto, pb, &x, &y);
        r = intc_nuevo_dato(d, intc_registro(d, "PILAR"));
        intc_anyade_ushort(r, (uint16_t)(i + 1));
        intc_anyade_texto(r, pil->ref);
        intc_anyade_real(r, x);
        intc_anyade_real(r, y);
        intc_anyade_real(r, pil->desplazamiento_x);
        intc_anyade_real(r, pil->desplazamiento_y);
        // A fixing outside 0..8 would index past the nine entries of the table, so it is taken as
        // 0 and goes out as 5.
        const int32_t f = pil->fijacion >= 0 && pil->fijacion <= 8 ? pil->fijacion : 0;
        intc_anyade_ushort(r, (uint16_t)s_fijacion_fichero[f]);
        // Radians in the job, degrees in the file. lee_pilares converts back and accepts only -90
        // to 90.
        intc_anyade_real(r, pil->giro * 180.0 / M_PI);
        // Written without + 1, unlike the other numbers: the column occupies groups gpi + 1 to
        // gpf, so gpi may be 0.
        intc_anyade_ushort(r, pil->gpi);
        intc_anyade_ushort(r, pil->gpf);
        // Anything other than 'C' goes out as false, and false comes back as 'A'.
        intc_anyade_logico(r, pil->cimentacion_o_apeo == 'C' ? CIERTO : FALSO);
        for (uint16_t j = 0; j < pil->numPlantas; j++) {
            const descpiez_t *pz = pil->planta[j].pieza;
            const BOOL circular = pz != NULL && descpiez_tipo(pz) == DESCPIEZ_HORMIGON_CIRCULAR;
            dato_registro_t *t = intc_nuevo_dato(d, circular ? circ : rect);
            intc_anyade_ushort(t, (uint16_t)(i + 1));
            // The floor is numbered within the whole job, not within the column: with
            // primeraPlanta = 2 the column's second floor (j = 1) is written as 4.
            intc_anyade_ushort(t, (uint16_t)(pil->primeraPlanta + j + 1));
            if (circular) {
                intc_anyade_real(t, descpiez_hdiam(pz));
            } else {
                // A floor without a section still gets its record, with zero widths. Leaving it
                // out would make a gap in the column's floor numbers, which the import checks for.
                intc_anyade_real(t, pz != NULL ? descpiez_hdim_x(pz) : 0.0);
                intc_anyade_real(t, pz != NULL ? descpiez_hdim_y(pz) : 0.0);
            }
        }
    }

    registro_t *vert = intc_registro(d, "VERTICE_CONTORNO");
    for (uint16_t i = 0; i < obra->numContornos; i++) {
        const contorno_t *c = &obra->contorno[i];
        r = intc_nuevo_dato(d, intc_registro(d, "CONTORNO"));
        intc_anyade_ushort(r, (uint16_t)(i + 1));
        intc_anyade_texto(r, c->nombre);
        intc_anyade_logico(r, c->cerrado);
        // The file's colour is the pen plus one. imp_exp_crea_en_obra takes the one off again.
        intc_anyade_ushort(r, (uint16_t)(c->pluma + 1));
        intc_anyade_logico(r, c->visible);
        intc_anyade_texto(r, texto_visibilidad(c->visible_en_grupos, nvis).c_str());
        intc_anyade_ushort(r, c->numVertices);
        for (uint16_t k = 0; k < c->numVertices; k++) {
            double x = 0.0, y = 0.0;
            cota_xy_punto(c->punto[k], pb, &x, &y);
            dato_registro_t *v = intc_nuevo_dato(d, vert);
            intc_anyade_ushort(v, (uint16_t)(i + 1));
            intc_anyade_ushort(v, (uint16_t)(k + 1));
            intc_anyade_real(v, x);
            intc_anyade_real(v, y);
        }
    }

    for (uint16_t i = 0; i < obra->numLineasRepl; i++) {
        const lineaRepl_t *l = &obra->lineaRepl[i];
        // A setting-out line is held by a single coordinate: y when its point is marked 'H', x in
        // every other case. The coordinate not needed is passed as NULL.
        const char dir = pb->lista[l->punto].horver.HoV == 'H' ? 'H' : 'V';
        double x = 0.0, y = 0.0;
        if (dir == 'H')
            cota_xy_punto(l->punto, pb, NULL, &y);
        else
            cota_xy_punto(l->punto, pb, &x, NULL);
        r = intc_nuevo_dato(d, intc_registro(d, "LINEA_REPLANTEO"));
        intc_anyade_ushort(r, (uint16_t)(i + 1));
        intc_anyade_texto(r, l->nombre);
        intc_anyade_logico(r, l->visible);
        intc_anyade_texto(r, texto_visibilidad(l->visible_en_grupos, nvis).c_str());
        intc_anyade_caracter(r, dir);
        intc_anyade_real(r, dir == 'H' ? y : x);
    }

    intc_graba_fichero(fichero, d);
    intc_libera(d);
}

/* ---------------------------------------------------------------- the import record */

typedef struct {
    // The section of one floor. When circular is set, dim[1] is not read from the file and stays
    // 0.
    BOOL circular;
    double dim[2];   // widths, or the diameter in dim[0]
} seccion_imp_t;

// A checked column of the file. primeraPlanta and numPlantas are not in the file: regla_grupos
// works them out from gpi and gpf. seccion has numPlantas entries, entry k being the job's floor
// primeraPlanta + k + 1.
typedef struct {
    std::string ref;
    double x, y, desp_x, desp_y, giro;   // giro in radians
    int32_t fijacion;                    // 0..8
    uint16_t gpi, gpf, primeraPlanta, numPlantas;
    char cimentacion_o_apeo;
    std::vector<seccion_imp_t> seccion;
} pilar_imp_t;

typedef struct {
    std::string nombre;
    BOOL cerrado, visible;
    // The job's pen plus one.
    uint16_t color;                      // as in the file
    std::vector<BOOL> visible_en_grupos;
    std::vector<std::pair<double, double>> vertice;
} contorno_imp_t;

typedef struct {
    std::string nombre;
    BOOL visible;
    std::vector<BOOL> visible_en_grupos;
    char direccion;
    double posicion;
} linea_imp_t;

// The whole file, read and checked apart from the job, so that a refused file leaves the job as it
// was. Every vector is indexed by the record's number minus 1, not by its place in the file, so
// records of a type may come in any order.
typedef struct {
    std::string titulo, nombreCim;
    double cotaCim;
    uint16_t numGrupos, numPlantas, numPilares, numContornos, numLineasRepl;
    std::vector<std::pair<std::string, uint16_t>> grupo;   // name, floors
    std::vector<std::pair<std::string, double>> planta;    // name, height
    std::vector<pilar_imp_t> pilar;
    std::vector<contorno_imp_t> contorno;
    std::vector<linea_imp_t> linea;
} datos_importados;

/* ---------------------------------------------------------------- reading and checking */

// A message of the mode's catalog with its arguments, in a warning.
static BOOL aviso(const char *ref) { aviso_interno(ref, FALSO); return FALSO; }
// Like the other aviso functions it returns FALSO whatever happens, so a check can show its
// message and fail in a single return.
static BOOL aviso1(const char *ref, int a) { aviso_interno(ref, FALSO, a); return FALSO; }
static BOOL aviso2(const char *ref, int a, int b) { aviso_interno(ref, FALSO, a, b); return FALSO; }
// A message of the mode's catalog shown as the text of a report.
static BOOL aviso_texto(const char *ref)
{
    // When the catalog gives no text, the reference itself is shown. The text goes through "%s" so
    // that a percent sign in it is not taken as a format.
    char *t = msg_expande(ref);
    intc_aviso(0, "%s", t != NULL ? t : ref);
    msg_libera(t);
    return FALSO;
}

// Copies the field into *s and frees the reader's string, so callers have nothing to release. A
// field without text becomes an empty string, which the later steps take as "no name given". On
// failure *s is left untouched.
static BOOL lee_texto(const registro_t *r, uint32_t i, uint16_t campo, uint16_t max, std::string *s)
{
    char *t = NULL;
    BOOL vacio = FALSO;
    if (!intc_lee_texto(r, i, campo, max, &t, &vacio)) return FALSO;
    *s = t != NULL ? t : "";
    cad_libera(t);
    return CIERTO;
}

// numGrupos + 1 letters "S" or "N".
static BOOL lee_visibilidad(const registro_t *r, uint32_t i, uint16_t campo, uint16_t numGrupos,
                            std::vector<BOOL> *v)
{
    std::string t;
    if (!lee_texto(r, i, campo, 0, &t)) return FALSO;
    // The length is tested before the letters: with 3 groups "SNNS" is accepted, while "SNN" and
    // "SNNX" are refused. lee_texto is called with a maximum of 0 because the exact length is
    // settled here.
    BOOL bien = t.size() == (size_t)numGrupos + 1;
    for (size_t k = 0; bien && k < t.size(); k++) bien = t[k] == 'S' || t[k] == 'N';
    if (!bien) {
        char *f = msg_expande("#1775#");
        // The catalog text is itself the format here, so its conversions must match the two
        // arguments: the record's name, then the number of letters expected.
        intc_aviso(intc_dato(r, i)->linea, f != NULL ? f : "#1775#", r->nombre.c_str(), numGrupos + 1);
        msg_libera(f);
        return FALSO;
    }
    v->clear();
    for (char c : t) v->push_back(c == 'S' ? CIERTO : FALSO);
    return CIERTO;
}

// Turns the group range gpi, gpf into the column's first floor (from 0) and number of floors.
// Neither the group below the start nor the last group may have more than one floor; those between
// may. With groups of 1, 3 and 1 floors, gpi = 1 and gpf = 3 give primera = 1 and num = 4, while
// gpi = 0 and gpf = 2 is refused because group 2 has 3 floors. The outputs are set only on
// success.
static BOOL regla_grupos(const datos_importados *di, uint16_t gpi, uint16_t gpf, uint16_t *primera, uint16_t *num)
{
    const uint16_t n = di->numGrupos;
    if (!(gpi < n && gpi < gpf && gpf <= n)) return FALSO;
    if (gpi != 0 && di->grupo[gpi - 1].second > 1) return FALSO;
    if (di->grupo[gpf - 1].second > 1) return FALSO;
    // Added in 32 bits. They fit the 16-bit outputs because imp_exp_lee_datos has already checked
    // that the floors of all groups add up to numPlantas.
    uint32_t p = 0, m = 0;
    for (uint16_t g = 1; g <= gpi; g++) p += di->grupo[g - 1].second;
    for (uint16_t g = gpi + 1; g <= gpf; g++) m += di->grupo[g - 1].second;
    *primera = (uint16_t)p;
    *num = (uint16_t)m;
    return CIERTO;
}

// The records of the types given whose first field is k, in
// indice[k] for k 1..n (others dropped), in the order of the types and of
// the file: what filtering by that field gives, once for all.
static std::vector<intc_lista_t> indice(const intercambio_t *d, std::initializer_list<const char *> claves, uint32_t n)
{
    // One slot more than n, so a record's number is used directly as the index; slot 0 stays
    // empty.
    std::vector<intc_lista_t> ind(n + 1);
    for (const char *clave : claves) {
        const registro_t *r = intc_registro(d, clave);
        for (uint32_t i = 0; i < intc_num_datos(r); i++) {
            const uint32_t k = intc_numero_campo(intc_dato(r, i), 0);
            if (k >= 1 && k <= n) ind[k].push_back(intc_dato(r, i));
        }
    }
    return ind;
}

static BOOL lee_pilares(const intercambio_t *d, datos_importados *di)
{
    const registro_t *r = intc_registro(d, "PILAR");
    di->pilar.assign(di->numPilares, pilar_imp_t{});
    // Both section types go into one list per column, because a column may change from rectangular
    // to circular between floors and its floors are numbered across the two.
    const std::vector<intc_lista_t> tramos = indice(d, {"TRAMO_PILAR_RECT", "TRAMO_PILAR_CIRC"}, di->numPilares);
    for (uint32_t i = 0; i < intc_num_datos(r); i++) {
        // The index relies on the numbering check of imp_exp_lee_datos, which has to run before
        // this function. The same holds for contours and lines.
        pilar_imp_t &p = di->pilar[intc_numero_campo(intc_dato(r, i), 0) - 1];
        uint16_t fij = 0, gpi = 0, gpf = 0;
        double grados = 0.0;
        BOOL cim = CIERTO;
        // Fields are read in file order and the chain stops at the first one that fails. Field 0,
        // the column number, has been used already.
        if (!lee_texto(r, i, 1, 5, &p.ref) || !intc_lee_real(r, i, 2, &p.x, NULL) ||
            !intc_lee_real(r, i, 3, &p.y, NULL) || !intc_lee_real(r, i, 4, &p.desp_x, NULL) ||
            !intc_lee_real(r, i, 5, &p.desp_y, NULL) || !intc_lee_ushort(r, i, 6, &fij, NULL) ||
            !intc_lee_real(r, i, 7, &grados, NULL) || !intc_lee_ushort(r, i, 8, &gpi, NULL) ||
            !intc_lee_ushort(r, i, 9, &gpf, NULL) || !intc_lee_logico(r, i, 10, &cim, NULL))
            return FALSO;
        if (cad_es_cadena_en_blanco(p.ref.c_str())) p.ref.clear();   // blanks: no reference
        // The limits are inclusive: a coordinate of exactly 300 or -300 is accepted. The same goes
        // for the displacement and the angle below.
        if (fabs(p.x) > 300.0 || fabs(p.y) > 300.0) return aviso2("#1770#", 300, 300);
        if (fabs(p.desp_x) > 2.0 || fabs(p.desp_y) > 2.0) return aviso2("#1771#", 2, 2);
        if (fij == 0 || fij > 9) return aviso_texto("#1751#");
        if (grados < -90.0 || grados > 90.0) return aviso2("#1772#", -90, 90);
        // Needs the groups already in di, so columns must be read after them. It also gives the
        // number of floors by which the sections are checked and sized below.
        if (!regla_grupos(di, gpi, gpf, &p.primeraPlanta, &p.numPlantas)) return aviso_texto("#1752#");
        // The export table searched backwards: file code 7 is found at k = 3. The code is known to
        // be 1..9 by now, so exactly one entry matches.
        p.fijacion = 0;
        for (int k = 0; k < 9; k++)
            if (s_fijacion_fichero[k] == fij) p.fijacion = k;
        p.giro = grados * M_PI / 180.0;
        p.gpi = gpi;
        p.gpf = gpf;
        p.cimentacion_o_apeo = cim ? 'C' : 'A';
        const uint32_t num = intc_numero_campo(intc_dato(r, i), 0);
        // The column's sections, of both types together, must cover its floors without a gap or a
        // repeat: with primeraPlanta = 2 and 3 floors the numbers are 3, 4 and 5. The loop that
        // places the sections relies on this for its index.
        if (!intc_comprueba_numeracion_lista(tramos[num], "TRAMO_PILAR_RECT,TRAMO_PILAR_CIRC", 1,
                                             (uint32_t)p.primeraPlanta + 1, p.numPlantas))
            return FALSO;
        p.seccion.assign(p.numPlantas, seccion_imp_t{});
    }
    // the sections, placed by column and floor (their numbering is checked)
    for (const char *clave : {"TRAMO_PILAR_RECT", "TRAMO_PILAR_CIRC"}) {
        // A second pass, since every column must have its seccion sized before any section can be
        // placed.
        const registro_t *t = intc_registro(d, clave);
        const BOOL circular = strcmp(clave, "TRAMO_PILAR_CIRC") == 0 ? CIERTO : FALSO;
        for (uint32_t i = 0; i < intc_num_datos(t); i++) {
            const uint32_t c = intc_numero_campo(intc_dato(t, i), 0);
            const uint32_t f = intc_numero_campo(intc_dato(t, i), 1);
            if (c < 1 || c > di->numPilares) continue;   // a section of no column is not used
            pilar_imp_t &p = di->pilar[c - 1];
            // From the job's floor number to the column's own: floor 4 of a column with
            // primeraPlanta = 2 goes to entry 1.
            seccion_imp_t &s = p.seccion[f - p.primeraPlanta - 1];
            s.circular = circular;
            if (!intc_lee_real(t, i, 2, &s.dim[0], NULL)) return FALSO;
            if (!circular && !intc_lee_real(t, i, 3, &s.dim[1], NULL)) return FALSO;
            // Here the limit itself is refused: 9.99 passes and 10 does not. For a circular
            // section only the diameter is tested.
            if (s.dim[0] >= 10.0 || (!circular && s.dim[1] >= 10.0)) return aviso1("#1776#", 10);
        }
    }
    return CIERTO;
}

static BOOL lee_contornos(const intercambio_t *d, datos_importados *di)
{
    const registro_t *r = intc_registro(d, "CONTORNO"), *v = intc_registro(d, "VERTICE_CONTORNO");
    di->contorno.assign(di->numContornos, contorno_imp_t{});
    const std::vector<intc_lista_t> vertices = indice(d, {"VERTICE_CONTORNO"}, di->numContornos);
    for (uint32_t i = 0; i < intc_num_datos(r); i++) {
        const uint32_t num = intc_numero_campo(intc_dato(r, i), 0);
        contorno_imp_t &c = di->contorno[num - 1];
        uint16_t nv = 0;
        if (!lee_texto(r, i, 1, 30, &c.nombre) || !intc_lee_logico(r, i, 2, &c.cerrado, NULL) ||
            !intc_lee_ushort(r, i, 3, &c.color, NULL) || !intc_lee_logico(r, i, 4, &c.visible, NULL) ||
            !lee_visibilidad(r, i, 5, di->numGrupos, &c.visible_en_grupos) || !intc_lee_ushort(r, i, 6, &nv, NULL))
            return FALSO;
        // The vertices must be numbered 1 to nv, the count given in the contour's own record. This
        // keeps k - 1 inside the vector when the vertices are placed below.
        if (!intc_comprueba_numeracion_lista(vertices[num], "VERTICE_CONTORNO", 1, 1, nv)) return FALSO;
        // An open contour needs two vertices and a closed one three.
        if (nv < 2 || (nv == 2 && c.cerrado)) return aviso_texto("#1757#");
        c.vertice.assign(nv, {0.0, 0.0});
    }
    // Vertices are placed by their own number, so they may stand in any order in the file. Those
    // of a contour that does not exist are passed over.
    for (uint32_t i = 0; i < intc_num_datos(v); i++) {
        const uint32_t c = intc_numero_campo(intc_dato(v, i), 0);
        if (c < 1 || c > di->numContornos) continue;
        const uint32_t k = intc_numero_campo(intc_dato(v, i), 1);
        auto &p = di->contorno[c - 1].vertice[k - 1];
        if (!intc_lee_real(v, i, 2, &p.first, NULL) || !intc_lee_real(v, i, 3, &p.second, NULL)) return FALSO;
    }
    return CIERTO;
}

static BOOL lee_lineas(const intercambio_t *d, datos_importados *di)
{
    const registro_t *r = intc_registro(d, "LINEA_REPLANTEO");
    di->linea.assign(di->numLineasRepl, linea_imp_t{});
    for (uint32_t i = 0; i < intc_num_datos(r); i++) {
        linea_imp_t &l = di->linea[intc_numero_campo(intc_dato(r, i), 0) - 1];
        if (!lee_texto(r, i, 1, 25, &l.nombre) || !intc_lee_logico(r, i, 2, &l.visible, NULL) ||
            !lee_visibilidad(r, i, 3, di->numGrupos, &l.visible_en_grupos) ||
            !intc_lee_caracter(r, i, 4, &l.direccion, NULL) || !intc_lee_real(r, i, 5, &l.posicion, NULL))
            return FALSO;
    }
    return CIERTO;
}

// The order matters: the counts come first, then the numbering of each type, which makes every
// "number - 1" index valid, then the groups and floors, and last the columns, contours and lines,
// which need the number of groups. The first failure ends the reading, and the job is not touched
// here.
static BOOL imp_exp_lee_datos(const intercambio_t *d, datos_importados *di)
{
    if (!intc_comprueba_num_datos(d, "OBRA", 1)) return FALSO;
    const registro_t *r = intc_registro(d, "OBRA");
    if (!lee_texto(r, 0, 0, 90, &di->titulo) || !intc_lee_ushort(r, 0, 1, &di->numGrupos, NULL) ||
        !intc_lee_ushort(r, 0, 2, &di->numPlantas, NULL) || !intc_lee_ushort(r, 0, 3, &di->numPilares, NULL) ||
        !intc_lee_ushort(r, 0, 4, &di->numContornos, NULL) || !intc_lee_ushort(r, 0, 5, &di->numLineasRepl, NULL))
        return FALSO;
    // Comes before the numbering checks, so a file with too many groups is refused before its
    // records are looked at.
    if (di->numGrupos > MAX_GRUPOS) return aviso1("#1773#", MAX_GRUPOS);
    if (!intc_comprueba_numeracion(d, "GRUPO", 0, 1, di->numGrupos) ||
        !intc_comprueba_numeracion(d, "PLANTA", 0, 1, di->numPlantas) ||
        !intc_comprueba_numeracion(d, "PILAR", 0, 1, di->numPilares) ||
        !intc_comprueba_numeracion(d, "CONTORNO", 0, 1, di->numContornos) ||
        !intc_comprueba_numeracion(d, "LINEA_REPLANTEO", 0, 1, di->numLineasRepl))
        return FALSO;

    if (!intc_comprueba_num_datos(d, "CIMENTACION", 1)) return FALSO;
    r = intc_registro(d, "CIMENTACION");
    if (!lee_texto(r, 0, 0, 25, &di->nombreCim) || !intc_lee_real(r, 0, 1, &di->cotaCim, NULL)) return FALSO;
    if (di->cotaCim < -40.0 || di->cotaCim > 40.0) return aviso2("#1774#", -40, 40);

    r = intc_registro(d, "GRUPO");
    di->grupo.assign(di->numGrupos, {std::string(), 0});
    // 32 bits, so that a sum too large for 16 bits cannot wrap round and match numPlantas by
    // chance.
    uint32_t suma = 0;
    for (uint32_t i = 0; i < intc_num_datos(r); i++) {
        auto &g = di->grupo[intc_numero_campo(intc_dato(r, i), 0) - 1];
        if (!lee_texto(r, i, 1, 25, &g.first) || !intc_lee_ushort(r, i, 2, &g.second, NULL)) return FALSO;
        suma += g.second;
    }
    BOOL vacio_grupo = FALSO;
    for (const auto &g : di->grupo) vacio_grupo = vacio_grupo || g.second == 0;
    // Every group needs at least one floor, and together they must give the declared total: groups
    // of 1, 3 and 1 need numPlantas = 5. regla_grupos and crea_grupos depend on it.
    if (suma != di->numPlantas || vacio_grupo) return aviso_texto("#1750#");

    r = intc_registro(d, "PLANTA");
    di->planta.assign(di->numPlantas, {std::string(), 0.0});
    for (uint32_t i = 0; i < intc_num_datos(r); i++) {
        auto &p = di->planta[intc_numero_campo(intc_dato(r, i), 0) - 1];
        if (!lee_texto(r, i, 1, 25, &p.first) || !intc_lee_real(r, i, 2, &p.second, NULL)) return FALSO;
        if (p.second > 20.0) return aviso1("#1769#", 20);
    }
    return lee_pilares(d, di) && lee_contornos(d, di) && lee_lineas(d, di);
}

/* ---------------------------------------------------------------- changing the job */

static void nombre_corriente(char *nombre, std::string *destino)
{
    *destino = nombre;
    // The caller gets the name as it stood and the buffer moves on to the next, so the first
    // unnamed contour of a run is "C1".
    ref_siguiente(nombre, 19);
}

// Called only for a job without groups. What the file does not give for a floor (concretes,
// coefficients, wind widths, seismic data) is taken from the job's general data.
static void crea_grupos(obra_t *obra, const datos_importados *di)
{
    for (uint16_t g = 0; g < di->numGrupos; g++) {
        // Taken before the inner loop, while obra->numPlantas still counts just the floors of
        // earlier groups. With groups of 2 and 3 floors it is 0 and then 2, so the second group
        // reads the heights at indices 2 to 4.
        const uint16_t primera = obra->numPlantas;
        for (uint16_t k = 0; k < di->grupo[g].second; k++) {
            planta_t p{};
            p.altura = di->planta[primera + k].second;
            p.horm_pilares_y_pantallas = obra->horm_pilares_y_pantallas;
            p.horm_adicional = obra->horm_adicional;
            obra_copia_coeficientes(p.coefPilaresHorm, obra->coefPilaresHorm);
            obra_copia_coeficientes(p.coefPilaresAcero, obra->coefPilaresAcero);
            p.anchoVientoX = obra->viento.ancho_x;
            p.anchoVientoY = obra->viento.ancho_y;
            p.sismo = obra->sismo != NULL ? datsismo_crea_planta(obra->sismo) : NULL;
            obra_inserta_planta(obra, obra->numPlantas, &p);
            if (p.sismo != NULL) datsismo_libera_planta(&p.sismo);
        }
        grupo_t gr{};
        gr.numPlantas = di->grupo[g].second;
        gr.sismo = obra->sismo != NULL ? datsismo_crea_grupo(obra->sismo) : NULL;
        gr.desplRotulos = desrot_crea();
        obra_inserta_grupo(obra, obra->numGrupos, &gr);
        datsismo_libera_grupo(&gr.sismo);
        desrot_libera(gr.desplRotulos);
    }
    // Names are set once all floors and groups exist, since they are addressed by number. An empty
    // one is skipped, which leaves the job's own naming.
    for (uint16_t p = 1; p <= di->numPlantas; p++)
        if (!di->planta[p - 1].first.empty()) obra_pon_nombre_planta(obra, p, di->planta[p - 1].first.c_str());
    for (uint16_t g = 1; g <= di->numGrupos; g++)
        if (!di->grupo[g - 1].first.empty()) obra_pon_nombre_grupo(obra, g, di->grupo[g - 1].first.c_str());
}

static BOOL hay_referencia(const obra_t *obra, const std::string &ref)
{
    // An exact comparison, capitals included; columns without a reference are passed over.
    for (uint16_t i = 0; i < obra->numPilares; i++)
        if (obra->pilar[i].ref != NULL && ref == obra->pilar[i].ref) return CIERTO;
    return FALSO;
}

// plantilla: the job's default column, made once for the whole import (a
// default reference is worked out only for a column that needs one).
static void crea_pilar(obra_t *obra, const pilar_imp_t &pi, const pilar_t *plantilla, sdpilar_indice_t *ind)
{
    // A column that cannot go in is left out without a message and the import goes on. This
    // happens when its reference is already in the job, which includes columns just imported, when
    // its point already has a column, or when the job does not admit one there.
    if (!pi.ref.empty() && hay_referencia(obra, pi.ref)) return;
    const uint16_t punto = sdpilar_punto_xy_indice(obra, ind, pi.x, pi.y);
    if (punto == USHRT_MAX || obra_pilar_en_punto(obra, punto) >= 0 ||
        !obra_se_puede_introducir_pilar_en_punto(obra, punto))
        return;
    array_t *series = obra->datosRes.series_perfiles;
    pilar_t p;
    // a reference a shear wall already has gives way to the next free one
    const bool valida = !pi.ref.empty() && obra_referencia_valida(obra, pi.ref.c_str(), CIERTO, -1);
    // With a usable reference the shared template is enough, as its reference is replaced just
    // below. Otherwise a new default column is made, because the template's reference would be the
    // same for every column copied from it.
    if (valida) obra_copia_pilar(obra, &p, plantilla);
    else obra_pilar_defecto(obra, &p);
    if (valida) {
        cad_libera(p.ref);
        p.ref = cad_duplica(pi.ref.c_str());
    }
    // The default column comes with floors of its own, which need not match the file's range. They
    // are released in full before the new ones are made, otherwise their sections and spans would
    // leak.
    for (uint16_t k = 0; k < p.numPlantas; k++) {
        descpiez_libera(p.planta[k].pieza, series);
        mem_free(p.planta[k].tramos.tramo);
    }
    if (p.planta != NULL) mem_free(p.planta);
    p.gpi = pi.gpi;
    p.gpf = pi.gpf;
    p.primeraPlanta = pi.primeraPlanta;
    p.numPlantas = pi.numPlantas;
    // Zeroed memory: whatever the loop does not set stays at zero.
    p.planta = (planta_pilar_t *)mem_calloc(p.numPlantas, sizeof(planta_pilar_t));
    for (uint16_t k = 0; k < p.numPlantas; k++) {
        planta_pilar_t *s = &p.planta[k];
        const seccion_imp_t &si = pi.seccion[k];
        s->pieza = si.circular ? descpiez_crea_hormigon_circular(si.dim[0]) : descpiez_crea_hormigon_rectangular(si.dim[0], si.dim[1]);
        s->coef[0] = s->coef[1] = s->coef[2] = s->coef[3] = 1.0;
        // Each floor starts with a single span whose levels and type are marked as not assigned,
        // since the file holds nothing about spans.
        s->tramos.numTramos = 1;
        s->tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        s->tramos.tramo[0].cota_inferior = s->tramos.tramo[0].cota_superior = TRAMO_COTA_SIN_ASIGNAR;
        s->tramos.tramo[0].tipo_tramo = TRAMO_PILAR_SIN_ASIGNAR;
    }
    p.desplazamiento_x = pi.desp_x;
    p.desplazamiento_y = pi.desp_y;
    p.fijacion = pi.fijacion;
    p.giro = pi.giro;
    p.cimentacion_o_apeo = pi.cimentacion_o_apeo;
    obra_inserta_pilar(obra, &p, punto);
    // p is a local working column, so it is released here after the insertion, with the floors
    // made above.
    obra_libera_pilar(&p, series);
}

static void copia_visibilidad(BOOL *destino, const std::vector<BOOL> &v, uint16_t n)
{
    // Stops at the shorter of the two lengths and does nothing without a destination. In practice
    // both are numGrupos + 1, because the file's groups and the job's have been matched by then.
    for (uint16_t k = 0; destino != NULL && k < n && k < v.size(); k++) destino[k] = v[k];
}

static BOOL imp_exp_crea_en_obra(obra_t *obra, const datos_importados *di)
{
    // A job that already has groups takes only a file with the same ones, floor count by floor
    // count: 1, 3, 1 against 1, 2, 2 is refused although both total 5. The heights and names of
    // its floors and groups are then kept, as crea_grupos is not called.
    if (obra->numGrupos > 0) {
        BOOL igual = obra->numGrupos == di->numGrupos && obra->numPlantas == di->numPlantas;
        for (uint16_t g = 0; igual && g < obra->numGrupos; g++)
            igual = obra->grupo[g].numPlantas == di->grupo[g].second;
        if (!igual) return aviso_texto("#1768#");
    }
    // The last point at which the import can be given up. Nothing has been changed before it, and
    // no step after it makes the function fail.
    if (!dgcalc_confirma_y_borra(obra)) return FALSO;
    if (!di->titulo.empty()) obra_pon_titulo_1(obra, di->titulo.c_str());
    if (!di->nombreCim.empty()) obra_pon_nombre_cimentacion(obra, di->nombreCim.c_str());
    if (obra->numGrupos == 0) crea_grupos(obra, di);
    obra_pon_cota_cimentacion(obra, di->cotaCim);
    // Comes after both the floors and the foundation level have been set.
    obra_actualiza_niveles(obra);

    pilar_t plantilla;
    obra_pilar_defecto(obra, &plantilla);
    // Made once and shared by the columns, contour vertices and lines, which all look up their
    // points through it. It is released after the last of them.
    sdpilar_indice_t *ind = sdpilar_crea_indice(obra);
    // Two passes: first the columns that bring a reference, then those without. Otherwise a
    // default reference could take one that a later column of the file asks for, and that column
    // would be left out as a repeat.
    for (int con_ref = 1; con_ref >= 0; con_ref--)
        for (const pilar_imp_t &p : di->pilar)
            if (p.ref.empty() != (con_ref == 1)) crea_pilar(obra, p, &plantilla, ind);
    obra_libera_pilar(&plantilla, obra->datosRes.series_perfiles);

    const uint16_t nvis = (uint16_t)(obra->numGrupos + 1);
    for (const contorno_imp_t &c : di->contorno) {
        std::string nombre = c.nombre;
        if (nombre.empty()) nombre_corriente(s_nombre_contorno, &nombre);
        obra_inserta_contorno(obra, nombre.c_str());
        // The new contour is taken to be the last one. The vertices are added through this index
        // and not through oc, which is not used again once they start to go in.
        const uint16_t i = (uint16_t)(obra->numContornos - 1);
        contorno_t *oc = &obra->contorno[i];
        oc->cerrado = c.cerrado;
        oc->visible = c.visible;
        oc->pluma = (int16_t)(c.color - 1);
        copia_visibilidad(oc->visible_en_grupos, c.visible_en_grupos, nvis);
        for (const auto &v : c.vertice)
            obra_anyade_vertice_contorno(obra, i, sdpilar_punto_xy_indice(obra, ind, v.first, v.second));
    }
    for (const linea_imp_t &l : di->linea) {
        std::string nombre = l.nombre;
        if (nombre.empty()) nombre_corriente(s_nombre_linea, &nombre);
        // The position is a y for 'H' and an x for any other letter, as the export writes it.
        const uint16_t punto = l.direccion == 'H' ? sdpilar_punto_h_indice(obra, ind, l.posicion)
                                                    : sdpilar_punto_v_indice(obra, ind, l.posicion);
        // A running name has been used up by now even if the line is not inserted, so the names of
        // unnamed lines can show gaps.
        if (!obra_inserta_linea_replanteo(obra, nombre.c_str(), punto)) continue;   // a line stands there
        lineaRepl_t *ol = &obra->lineaRepl[obra->numLineasRepl - 1];
        ol->visible = l.visible;
        copia_visibilidad(ol->visible_en_grupos, l.visible_en_grupos, nvis);
    }
    sdpilar_libera_indice(ind);
    return CIERTO;
}

BOOL imp_exp_importa(obra_t *obra, const char *fichero)
{
    intercambio_t *d = imp_exp_definicion();
    datos_importados di{};
    // The order protects the job: the file is read, then checked in full, and only then is the job
    // changed. A failure at any step skips the rest, and the definition is released in every case.
    const BOOL bien = intc_lee_fichero(fichero, d) && imp_exp_lee_datos(d, &di) && imp_exp_crea_en_obra(obra, &di);
    intc_libera(d);
    return bien;
}

/* ---------------------------------------------------------------- the menu row */

char *imp_exp_elige_fichero(BOOL para_grabar)
{
    // Returns the chosen path, which the caller frees with cad_libera, or NULL when there is none.
    char *titulo = msg_expande(para_grabar ? "#1745#" : "#1744#");
    char *txt = msg_expande("#1746#");
    dlgw_filtro_t *filtro = dlgw_crea_filtro(txt, "*.txt");
    // The filter for all files is offered only when opening; when saving, "*.txt" is the only one.
    if (!para_grabar) {
        char *todos = msg_expande("#1749#");
        dlgw_anyade_filtro(filtro, todos, "*.*");
        msg_libera(todos);
    }
    char *elegido = NULL;
    dlgw_selecciona_fichero(bucle_GetVentanaPrincipal(), "\\", NULL, &elegido, titulo, filtro, 0, CIERTO,
                            para_grabar ? 3 : 1, NULL);
    dlgw_libera_filtro(&filtro);
    msg_libera(txt);
    msg_libera(titulo);
    return elegido;
}

// CIERTO only when an import has gone through to its end. Export and help leave the job as it is
// and give FALSO.
BOOL imp_exp_opcion(obra_t *obra)
{
    char *titulo = msg_expande("#1743#");
    // The order of these texts fixes the answers tested below: 1 imports, 2 exports and 3 opens
    // the help.
    char *op[3] = {msg_expande("#1744#"), msg_expande("#1745#"), msg_expande("#1748#")};
    const char *textos[3] = {op[0], op[1], op[2]};
    const int16_t r = di_DlogOpciones(titulo, 3, textos);
    for (char *t : op) msg_libera(t);
    msg_libera(titulo);
    BOOL cambiada = FALSO;
    if (r == 1) {
        char *f = imp_exp_elige_fichero(FALSO);
        if (f != NULL) {
            cambiada = imp_exp_importa(obra, f);
            if (!cambiada) aviso_interno("#1754#", FALSO, f);
            cad_libera(f);
        }
    } else if (r == 2) {
        // Asked before the file dialog, so nobody picks a name for a job that cannot be exported.
        if (!imp_exp_exportable(obra)) {
            aviso("#1753#");
        } else {
            char *f = imp_exp_elige_fichero(CIERTO);
            if (f != NULL) {
                imp_exp_exporta(obra, f);
                cad_libera(f);
            }
        }
    } else if (r == 3) {
        hlp_AyudaFichero(bucle_GetVentanaPrincipal(), IMP_EXP_AYUDA, 0);
    }
    return cambiada;
}
