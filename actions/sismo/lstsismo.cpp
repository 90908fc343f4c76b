// lstsismo.cpp - the seismic section of the job data listing (see
// lstsismo.h).
//
// Mended fault: the listing checked the stored province against the table
// and then took any locality within it, reading past the province's
// localities when the table had changed since the job was saved.  A pair
// beyond the table is reported once and listed as "----"; NCSE-94 then
// lists the record's own ab and K, CIRSOC and NCh433 leave out the zone
// lines that the locality would give.
#define MODULO_FUENTE "lstsismo (SISMO)"
#include "lstsismo.h"

#include <cmath>
#include <cstring>

#include "dgsismo.h"
#include "sislocal.h"
#include "sismocal.h"
#include "veassert.h"
#include "velkagr_lista.h"
#include "velkmsg.h"
#include "velkstr.h"

// Writes the seismic part of the job listing, turning the stored record into lines and tables.
// lstsismo_lista prints the heading and the lines common to the codes, then branches on the
// seismic code to print its own fields. Stored indices become words through sismot_texto, which
// looks them up in s_campos, and the group and floor tables go through agr_lista with small
// callbacks that share a tabla_t. The codes that depend on a locality load the country's table,
// print from it and release it within the same branch. Built strings are allocated and must be
// freed by whoever receives them.
#define ENTPIL2_CATALOGO "/usr/VELK/Q8W/ENTPIL2"

static const char *S(uint16_t n) { return msg_texto(SISMO_CATALOGO, n); }
static const char *E(uint16_t n) { return msg_texto(ENTPIL2_CATALOGO, n); }

/* ---------------------------------------------------------------- field texts */

typedef struct {
    // Both ends are included, and minimo is subtracted to reach the first text, so a field may
    // start at 1.
    int32_t minimo, maximo;
    char catalogo;            // 'S' SISMO, 'E' ENTPIL2, 0 the literal texts
    uint16_t primero;         // text of the first value (consecutive)
    const uint16_t *textos;   // or one text a value
    const char *const *literales;
} campo_t;

static const char *const s_letras[] = {"A", "B", "C", "D"};
static const char *const s_grados[] = {"6", "7", "8", "9", "10"};
static const char *const s_amortiguamientos[] = {"2", "5", "10"};
static const char *const s_categorias[] = {"6", "9", "12"};
static const char *const s_zonas_nsr[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
static const uint16_t s_opciones_italia[] = {451, 452, 950};
// The numbers are not consecutive, hence the table: level 0 gives 1321 and level 1 gives 1323.
static const uint16_t s_niveles[] = {1321, 1323, 1324};

// The position in this table is the field number passed to sismot_texto, so rows can't be
// reordered or inserted without changing the SISMOT_ constants. The fourth row covers 1 to 3 from
// text 85, so value 2 reads text 86.
static const campo_t s_campos[] = {
    {0, 4, 'S', 2, NULL, NULL},          {0, 2, 'S', 7, NULL, NULL},           {0, 2, 'S', 10, NULL, NULL},
    {1, 3, 'S', 85, NULL, NULL},         {0, 3, 'S', 65, NULL, NULL},          {0, 3, 'S', 71, NULL, NULL},
    {0, 3, 'S', 129, NULL, NULL},        {0, 3, 0, 0, NULL, s_letras},         {0, 2, 'S', 136, NULL, NULL},
    {0, 1, 'S', 134, NULL, NULL},        {0, 3, 'S', 171, NULL, NULL},         {0, 3, 'S', 175, NULL, NULL},
    {1, 10, 0, 0, NULL, s_zonas_nsr},    {0, 4, 0, 0, NULL, s_grados},         {0, 4, 'E', 438, NULL, NULL},
    {0, 4, 'E', 443, NULL, NULL},        {0, 1, 'E', 797, NULL, NULL},         {0, 3, 0, 0, NULL, s_letras},
    {0, 2, 0, 0, NULL, s_amortiguamientos}, {0, 2, 'S', 151, NULL, NULL},      {0, 2, 0, 0, NULL, s_categorias},
    {0, 2, 'E', 0, s_opciones_italia, NULL}, {0, 2, 'E', 0, s_niveles, NULL},
};

// Answers NULL, after reporting, for an unknown field or a value outside its limits. The text
// belongs to the catalogue or to the literal tables and is not to be freed.
const char *sismot_texto(int32_t campo, int32_t indice)
{
    if (campo < 0 || campo >= (int32_t)(sizeof s_campos / sizeof s_campos[0])) {
        ERROR_INTERNO();
        return NULL;
    }
    const campo_t *c = &s_campos[campo];
    if (indice < c->minimo || indice > c->maximo) {
        // Reported twice, as the listing always did: once for the field and
        // once for the line that cannot be written.
        ERROR_INTERNO();
        ERROR_INTERNO();
        return NULL;
    }
    // For the zones 1 to 10, value 10 becomes position 9, the last literal.
    const int32_t i = indice - c->minimo;
    if (c->literales != NULL) return c->literales[i];
    // An explicit list of text numbers takes precedence over the consecutive run that starts at
    // primero.
    const uint16_t n = c->textos != NULL ? c->textos[i] : (uint16_t)(c->primero + i);
    return c->catalogo == 'S' ? S(n) : E(n);
}

// Lets the listing go on after a bad stored index: the line is written with an empty value instead
// of passing NULL to a %s.
static const char *texto_o_vacio(int32_t campo, int32_t indice)
{
    const char *t = sismot_texto(campo, indice);
    return t != NULL ? t : "";
}

char *sismot_texto_ductilidad(double ductilidad)
{
    // The comparison is exact, so only whole values from 1 to 4 get a description: 3.0 adds text
    // 1323, while 2.5 is written as a number alone. The caller frees the result in both cases.
    for (int v = 1; v <= 4; v++)
        if (ductilidad == (double)v) return cad_formato("%.2f %.*s", ductilidad, 80, E((uint16_t)(1320 + v)));
    return cad_formato("%.2f", ductilidad);
}

char *sismot_texto_aceleracion_nch(uint16_t zona, BOOL con_titulo)
{
    char aceleracion[50];
    const char *formato = S(82);
    // Text 82 serves as the format of the number, so it must hold a single floating-point
    // conversion. Without a '%' in it the plain %g is used.
    snprintf(aceleracion, sizeof aceleracion, formato != NULL && strchr(formato, '%') != NULL ? formato : "%g",
             sismocal_a0_nch(zona));
    // Both ways out return a fresh copy, since the buffers are local; the caller frees it.
    if (!con_titulo) return cad_duplica(aceleracion);
    char linea[100];
    snprintf(linea, sizeof linea, "%s %s", S(62), aceleracion);
    return cad_duplica(linea);
}

/* ---------------------------------------------------------------- line builders */

static void anyade(char **buf, const char *formato, const char *texto, double valor)
{
    // A piece longer than 49 characters is cut, label and value together.
    char pieza[50];
    snprintf(pieza, sizeof pieza, formato, texto, valor);
    if (*buf == NULL) *buf = cad_duplica(pieza);
    else {
        // The joined string is built before the old one is released, because it reads from it.
        char *nuevo = cad_formato("%s%s", *buf, pieza);
        cad_libera(*buf);
        *buf = nuevo;
    }
}

// Expects *buf to be NULL and leaves it NULL when neither direction is on. With X alone the line
// holds dim_x and the height; the height appears once even with both directions. The caller frees
// the string.
void lstsismo_texto_dimensiones(char **buf, const datsismo_t *sismo, double dim_x, double dim_y, double altura)
{
    ASERTO(*buf == NULL);
    if (sismo->sismo_x) anyade(buf, "%s: %.2f ", E(505), dim_x);
    if (sismo->sismo_y) anyade(buf, "%s: %.2f ", E(506), dim_y);
    if (sismo->sismo_x || sismo->sismo_y) anyade(buf, "%s: %.2f ", E(507), altura);
}

// Same contract as the dimensions: a direction that is off adds nothing, and *buf stays NULL if
// both are off.
void lstsismo_texto_coef_dir(char **buf, const datsismo_t *sismo, double coef_dir_x, double coef_dir_y)
{
    ASERTO(*buf == NULL);
    if (sismo->sismo_x) anyade(buf, "%s X: %.2f ", E(973), coef_dir_x);
    if (sismo->sismo_y) anyade(buf, "%s Y: %.2f ", E(973), coef_dir_y);
}

// Takes ownership of the string. NULL writes no line, which is how a record without directions
// skips its dimensions. The caller's pointer is not cleared.
static void escribe_y_libera(listado_t *l, char *linea)
{
    if (linea == NULL) return;
    vlist_printf(l, "%s", linea);
    cad_libera(linea);
}

/* ---------------------------------------------------------------- grouped tables */

typedef struct {
    // The context that agr_lista hands back to the callbacks as a void pointer; each of them casts
    // it to this type.
    const obraGen *obra;
    const datsismo_t *sismo;
    BOOL nte;   // groups: the NTE flag, else the behaviour coefficient
} tabla_t;

// Adapters from the callback form to the job's accessors. The two that give names return the
// string obtained from the job, without keeping a copy.
static void *grupo_i(void *t, uint32_t i) { return obraGen_sismo_grupo(((tabla_t *)t)->obra, i); }
static void *planta_i(void *t, uint32_t i) { return obraGen_sismo_planta(((tabla_t *)t)->obra, i); }
static char *nombre_grupo_i(void *t, uint32_t i) { return obraGen_nombre_grupo(((tabla_t *)t)->obra, i); }
static char *nombre_planta_i(void *t, uint32_t i) { return obraGen_nombre_planta(((tabla_t *)t)->obra, i); }

// Decides which groups count as equal for the table. Only the value that will be shown is
// compared: the flag for NTE, otherwise the coefficient, where 2.50000 and 2.50005 count as equal.
static BOOL grupos_iguales(void *t, void *a, void *b)
{
    const datsismo_grupo_t *r = (const datsismo_grupo_t *)a, *e = (const datsismo_grupo_t *)b;
    if (((tabla_t *)t)->nte) return r->flag_nte == e->flag_nte ? CIERTO : FALSO;
    return fabs(r->coef_comportamiento - e->coef_comportamiento) < 0.0001 ? CIERTO : FALSO;
}

// A direction that is off is ignored, because its cell is not written. With X alone, floors with
// coefficients (1.20, 1.00) and (1.20, 1.50) are equal; with Y on as well they differ.
static BOOL plantas_iguales(void *t, void *a, void *b)
{
    const datsismo_t *s = ((tabla_t *)t)->sismo;
    const datsismo_planta_t *r = (const datsismo_planta_t *)a, *e = (const datsismo_planta_t *)b;
    ASERTO(s->sismo_x || s->sismo_y);
    if (s->sismo_x && fabs(r->coef_x - e->coef_x) > 0.0001) return FALSO;
    if (s->sismo_y && fabs(r->coef_y - e->coef_y) > 0.0001) return FALSO;
    return CIERTO;
}

static void fila_grupo(listado_t *l, uint16_t fila, void *t, void *elemento)
{
    const BOOL nte = ((tabla_t *)t)->nte;
    // Row 0 is the heading and comes without an element. The other rows fill only column 1 here.
    if (fila == 0) {
        ASERTO(elemento == NULL);
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 0, E(1068));
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, nte ? E(1069) : S(111));
        return;
    }
    ASERTO_PUNTERO(elemento);
    if (elemento == NULL) return;
    const datsismo_grupo_t *g = (const datsismo_grupo_t *)elemento;
    if (nte) vlist_celda_texto(l, VELKLIST_CENTRO, fila, 1, 0, texto_o_vacio(SISMOT_FLAG_NTE, g->flag_nte));
    else vlist_celda_numero(l, VELKLIST_CENTRO, fila, 1, 0, g->coef_comportamiento, 2);
}

// The headings of both directions are written in any case, but a direction that is off leaves its
// cells blank. The columns are fixed, so Y stays in column 2 even when X is off.
static void fila_planta(listado_t *l, uint16_t fila, void *t, void *elemento)
{
    const datsismo_t *s = ((tabla_t *)t)->sismo;
    if (fila == 0) {
        ASERTO(elemento == NULL);
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 0, E(1024));
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, E(1026));
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, 2, 0, E(1027));
        return;
    }
    ASERTO_PUNTERO(elemento);
    if (elemento == NULL) return;
    const datsismo_planta_t *p = (const datsismo_planta_t *)elemento;
    if (s->sismo_x) vlist_celda_numero(l, VELKLIST_CENTRO, fila, 1, 0, p->coef_x, 2);
    if (s->sismo_y) vlist_celda_numero(l, VELKLIST_CENTRO, fila, 2, 0, p->coef_y, 2);
}

static void tabla_grupos(listado_t *l, const obraGen *obra, const datsismo_t *s, BOOL nte)
{
    // Lives on the stack, so it is valid only during the call to agr_lista.
    tabla_t t = {obra, s, nte};
    agr_lista(l, &t, obraGen_num_grupos(obra), grupo_i, grupos_iguales, nombre_grupo_i, fila_grupo, 1, 0, E(1029));
}

static void tabla_plantas(listado_t *l, const obraGen *obra, const datsismo_t *s)
{
    // The nte flag plays no part here, as the floor callbacks do not read it.
    tabla_t t = {obra, s, FALSO};
    agr_lista(l, &t, obraGen_num_plantas(obra), planta_i, plantas_iguales, nombre_planta_i, fila_planta, 1, 0,
              E(1285));
}

/* ---------------------------------------------------------------- the section */

// The locality of a stored pair, or NULL (reported) beyond the table.
static const sislocal_termino_t *localidad(const sislocal_pais_t *pais, uint16_t p, uint16_t t, const char **provincia)
{
    *provincia = "----";
    // The province name is read only after the search has succeeded, since p may lie beyond the
    // table. The termino and the name both point into pais and are lost when it is released.
    const sislocal_termino_t *termino = sislocal_busca(pais, p, t);
    if (termino != NULL) *provincia = pais->provincia[p].nombre;
    return termino;
}

static void lista_ncse(listado_t *l, const datsismo_t *s, uint16_t con_sobrecarga)
{
    const sismo_NCSE_t *n = &s->sismo_NCSE;
    // The record's own values stand unless a locality is found, which then replaces both.
    double ab = n->ab, K = n->K;
    if (n->datos_por_localidad) {
        sislocal_pais_t *pais = sislocal_lee_pais(SIS_NCSE94);
        const char *provincia;
        const sislocal_termino_t *t = localidad(pais, n->provincia_ncse, n->termino, &provincia);
        if (t != NULL) {
            ab = t->ab;
            K = t->K;
        }
        // Printed before the release that follows, because provincia and t->nombre may belong to
        // the table. ab and K were copied as numbers and remain usable afterwards.
        vlist_printf(l, "%s%s %s%s", E(1457), provincia, E(1313), t != NULL ? t->nombre : "----");
        sislocal_libera_pais(pais);
    } else vlist_printf(l, "%s%s %s%s", E(1457), "----", E(1313), "----");
    vlist_printf(l, "%s %.2f %s: %d %s", E(1344), K, E(1345), (int)n->vida_util, S(99));
    vlist_printf(l, "%s %.2f", E(1346), ab);
    // The basic acceleration of the line above multiplied by the factor that sismocal_coef_riesgo
    // gives for the service life.
    vlist_printf(l, "%s %.2f", E(1347), ab * sismocal_coef_riesgo(n->vida_util));
    vlist_printf(l, "%s %.2f", E(1348), n->C);
    if (con_sobrecarga) vlist_printf(l, "%s: %.2f", S(20), s->coef_permanencia_sobrecarga);
    vlist_printf(l, "%s %d %%", E(1349), (int)n->amortiguamiento);
    char *d = sismot_texto_ductilidad(n->ductilidad);
    vlist_printf(l, "%s: %s", E(1350), d);
    cad_libera(d);
}

// The con_ arguments switch off lines that do not apply to the caller's code; the values are not
// examined. Apart from a missing record, every path ends with the closing blank line.
void lstsismo_lista(listado_t *l, const char *titulo, const obraGen *obra, uint16_t con_sobrecarga, uint16_t con_nieve,
                    uint16_t con_ductilidad)
{
    const datsismo_t *s = obraGen_sismo(obra);
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    vlist_linea_subrayada(l, 0, titulo != NULL ? titulo : "");
    vlist_printf(l, " ");
    vlist_printf(l, "%s", dgsismo_nombre_sismo(s));
    vlist_printf(l, " ");
    // Without a seismic code only the title and the code's name are listed.
    if (s->sismo != SIS_NINGUNO) {
        if (s->con_factor_desplazamientos) {
            vlist_printf(l, "%s", E(1337));
            vlist_printf(l, "%s %.2f", E(838), s->factor_desplazamientos);
        } else vlist_printf(l, "%s", E(1339));
        if (s->sismo_x) vlist_printf(l, "%s", S(14));
        if (s->sismo_y) vlist_printf(l, "%s", S(15));
        if (con_nieve) vlist_printf(l, "%s: %.2f", S(80), s->coef_permanencia_nieve);
        vlist_printf(l, " ");
    }
    // These helpers keep the flag tests in one place. The order in which each branch calls them is
    // the order of the lines in the listing.
    auto sobrecarga = [&] {
        if (con_sobrecarga) vlist_printf(l, "%s: %.2f", S(20), s->coef_permanencia_sobrecarga);
    };
    auto ductilidad = [&](int32_t nivel) {
        if (con_ductilidad) vlist_printf(l, "%s: %s", E(1497), texto_o_vacio(SISMOT_NIVEL_DUCTILIDAD, nivel));
    };
    auto modos = [&](uint16_t n) { vlist_printf(l, "%s: %d", S(26), (int)n); };
    switch (s->sismo) {
    case SIS_NINGUNO: break;
    case SIS_NTE: {
        const sismo_NTE_t *n = &s->sismo_NTE;
        vlist_printf(l, "%s: %s", E(551), texto_o_vacio(SISMOT_GRADO_NTE, n->grado));
        vlist_printf(l, "%s: %s", E(976), texto_o_vacio(SISMOT_OPCION_A_NTE, n->opcion_a));
        vlist_printf(l, "%s: %s", E(977), texto_o_vacio(SISMOT_OPCION_B_NTE, n->opcion_b));
        char *buf = NULL;
        // buf may come back NULL when no direction is on, and escribe_y_libera then writes
        // nothing.
        lstsismo_texto_dimensiones(&buf, s, n->dim_x, n->dim_y, n->altura);
        escribe_y_libera(l, buf);
        vlist_printf(l, " ");
        tabla_grupos(l, obra, s, CIERTO);
        break;
    }
    case SIS_ESTAT_RSA:
    case SIS_DINAM_RSA: {
        const sismo_RSA_t *r = &s->sismo_RSA;
        vlist_printf(l, "%s:%s %s:%s%% %s:%s", E(960), texto_o_vacio(SISMOT_ZONA_RSA, r->zona), E(979),
                     texto_o_vacio(SISMOT_AMORTIGUAMIENTO_RSA, r->amortiguamiento), E(980),
                     texto_o_vacio(SISMOT_TERRENO_RSA, r->terreno));
        // The dynamic code lists the single coefficient of the record; the static one lists the
        // groups' own, merged where they are equal.
        if (s->sismo == SIS_DINAM_RSA) {
            ductilidad(r->nivel_ductilidad);
            modos(r->numModos);
            if (con_sobrecarga) vlist_printf(l, "%s: %.2f", E(1343), s->coef_permanencia_sobrecarga);
            vlist_printf(l, "%s: %.2f", S(111), r->coef_comportamiento);
        } else tabla_grupos(l, obra, s, FALSO);
        break;
    }
    case SIS_COEF_PL:
        // The comparison of floors asserts that a direction is on, so the table is left out when
        // both are off.
        if (s->sismo_x || s->sismo_y) tabla_plantas(l, obra, s);
        break;
    case SIS_ITALIA: {
        const sismo_italia_t *it = &s->sismo_italia;
        vlist_printf(l, "%s: %s  %s: %s", E(501), texto_o_vacio(SISMOT_CATEGORIA_ITALIA, it->categoria), E(982),
                     texto_o_vacio(SISMOT_OPCION_ITALIA, it->opcion));
        vlist_printf(l, "%s: %.2f  %s: %.2f  %s: %.2f", E(983), it->coef_a, E(984), it->coef_b, E(985), it->coef_c);
        char *buf = NULL;
        lstsismo_texto_dimensiones(&buf, s, it->dim_x, it->dim_y, it->altura);
        escribe_y_libera(l, buf);
        // The string has just been freed but the pointer still holds its address; the next builder
        // requires NULL and would otherwise append to released memory.
        buf = NULL;
        lstsismo_texto_coef_dir(&buf, s, it->coef_dir_x, it->coef_dir_y);
        escribe_y_libera(l, buf);
        break;
    }
    case SIS_DINAMICO: {
        const sismo_dinamico_t *d = &s->sismo_dinamico;
        if (con_sobrecarga) vlist_printf(l, "%s: %.2f", E(1343), s->coef_permanencia_sobrecarga);
        vlist_printf(l, "%s %.2f", E(1340), d->aceleracion);
        vlist_printf(l, "%s %.2f", E(1341), d->reduccion);
        ductilidad(d->nivel_ductilidad);
        modos(d->numModos);
        break;
    }
    case SIS_NCSE94:
        lista_ncse(l, s, con_sobrecarga);
        // Level and modes are added here and not in lista_ncse, because the helper that honours
        // con_ductilidad is local to this function.
        ductilidad(s->sismo_NCSE.nivel_ductilidad);
        modos(s->sismo_NCSE.numModos);
        break;
    case SIS_CIRSOC: {
        const sismo_CIRSOC_t *c = &s->sismo_CIRSOC;
        sislocal_pais_t *pais = sislocal_lee_pais(SIS_CIRSOC);
        const char *provincia;
        const sislocal_termino_t *t = localidad(pais, c->provincia, c->termino, &provincia);
        // The zone comes from the locality and not from the record, so without one the line of
        // dashes replaces both zone lines. The table is released only after its names have been
        // printed.
        if (t != NULL) {
            vlist_printf(l, "%s (%s) %s %d", t->nombre, provincia, S(32), (int)t->zona_sismica);
            vlist_printf(l, "%s", texto_o_vacio(SISMOT_ZONA_CIRSOC, t->zona_sismica));
        } else vlist_printf(l, "%s (%s)", "----", "----");
        sislocal_libera_pais(pais);
        vlist_printf(l, "%s", texto_o_vacio(SISMOT_GRUPO_CIRSOC, c->grupo));
        vlist_printf(l, "%s: %s", S(19), texto_o_vacio(SISMOT_TERRENO_CIRSOC, c->terreno));
        sobrecarga();
        vlist_printf(l, "%s %d %%", E(1349), (int)c->amortiguamiento);
        ductilidad(c->nivel_ductilidad);
        modos(c->numModos);
        vlist_printf(l, "%s: %.2f", S(27), c->ductilidad);
        break;
    }
    case SIS_NCH433: {
        const sismo_NCH_t *h = &s->sismo_NCH;
        sislocal_pais_t *pais = sislocal_lee_pais(SIS_NCH433);
        const char *region;
        const sislocal_termino_t *t = localidad(pais, h->region, h->comuna, &region);
        if (t != NULL) {
            vlist_printf(l, "%s (%s %s) %s", t->nombre, S(60), region, texto_o_vacio(SISMOT_ZONA_NCH, t->zona_sismica));
            // The acceleration is derived from the locality's zone, so it is written only when the
            // locality was found. The string passes to escribe_y_libera, which frees it.
            escribe_y_libera(l, sismot_texto_aceleracion_nch(t->zona_sismica, CIERTO));
        } else vlist_printf(l, "%s (%s %s)", "----", S(60), "----");
        sislocal_libera_pais(pais);
        sobrecarga();
        vlist_printf(l, "%s: %s", S(63), texto_o_vacio(SISMOT_TERRENO_NCH, h->terreno));
        vlist_printf(l, "%s: %s", S(69), texto_o_vacio(SISMOT_CATEGORIA_NCH, h->categoria_nch));
        ductilidad(h->nivel_ductilidad);
        modos(h->numModos);
        vlist_printf(l, "%s: %.2f", S(75), h->R0);
        break;
    }
    case SIS_CFE: {
        const sismo_CFE_t *c = &s->sismo_CFE;
        sobrecarga();
        // The same stored zone is listed twice, first as its letter and then as its description:
        // zone 0 gives "A" and the first text of its field.
        vlist_printf(l, "%s: %s", S(128), texto_o_vacio(SISMOT_LETRA_ZONA_CFE, c->zona));
        vlist_printf(l, "%s", texto_o_vacio(SISMOT_ZONA_CFE, c->zona));
        vlist_printf(l, "%s", texto_o_vacio(SISMOT_GRUPO_CFE, c->grupo));
        vlist_printf(l, "%s: %s", S(19), texto_o_vacio(SISMOT_TERRENO_CFE, c->terreno));
        ductilidad(c->nivel_ductilidad);
        modos(c->numModos);
        vlist_printf(l, "%s: %.2f", S(139), c->factor_comportamiento_sismico);
        break;
    }
    case SIS_NSR: {
        const sismo_NSR_t *n = &s->sismo_NSR;
        sobrecarga();
        vlist_printf(l, "%s: %s", S(128), texto_o_vacio(SISMOT_ZONA_NSR, n->zona_sismica));
        vlist_printf(l, "%s", texto_o_vacio(SISMOT_GRUPO_NSR, n->grupo));
        vlist_printf(l, "%s: %s", S(19), texto_o_vacio(SISMOT_TERRENO_NSR, n->terreno));
        ductilidad(n->nivel_ductilidad);
        modos(n->numModos);
        vlist_printf(l, "%s: %.2f", S(193), n->coef_disipacion_energia);
        // The flag chooses between two complete sentences, so one of them is always written.
        vlist_printf(l, "%s", S(n->tramo_inicial ? 194 : 195));
        break;
    }
    // An unknown code is reported, but the listing still keeps its heading and common lines.
    default: ERROR_INTERNO(); break;
    }
    vlist_printf(l, " ");
}
