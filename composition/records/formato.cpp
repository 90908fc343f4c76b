// formato.cpp - sheet formats, false formats and the file of false formats.
#define MODULO_FUENTE "formato (COMPOSICION)"

#include "formato.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "atrib.h"
#include "formato_lista.h"
#include "polig.h"
#include "velkcapa.h"
#include "veassert.h"
#include "velkstr.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Builds, measures, draws, saves and reloads sheet sizes grouped into arrays that share margins.
// An array owns its sizes and a superfor list owns its arrays, so superfor_destruye releases the
// whole tree. Real arrays are copied out of the format list through the fmtl functions, while
// false ones start empty and pass through a text file whose writers and readers must keep the same
// line order. The polygon functions derive border, frame and usable area from a size and the
// margins, and formarray_dibuja builds on them. Two file-wide pointers, s_gancho and s_capas,
// affect later saves and plots.
static superfor_gancho_t s_gancho = NULL;

// ---------------------------------------------------------------- sizes

formato_comp_t *formato_crea(const char *nombre, int32_t ancho, int32_t alto)
{
    // The length test comes before the copy so that a long name is refused rather than cut: 9
    // characters and the terminator fill the field. The dimensions are not checked, which lets
    // formato_crea_falso make its 0 x 0 size.
    if (nombre == NULL || strlen(nombre) > FORMATO_MAX_NOMBRE) return NULL;
    formato_comp_t *f = new formato_comp_t;
    snprintf(f->nombre, sizeof f->nombre, "%s", nombre);
    f->ancho = ancho;
    f->alto = alto;
    return f;
}

formato_comp_t *formato_crea_falso(void) { return formato_crea(FORMATO_FALSO, 0, 0); }

void formato_destruye(formato_comp_t **f)
{
    if (f == NULL || *f == NULL) return;
    delete *f;
    *f = NULL;
}

// A stored 297 gives 29.7. The geometry below takes its sizes through these two functions, which
// puts them in the same unit as the margins; f must not be NULL.
double formato_ancho(const formato_comp_t *f) { return f->ancho / 10.0; }
double formato_alto(const formato_comp_t *f) { return f->alto / 10.0; }

// Writes the stored integers undivided, so that formato_lee gets back exactly the same values.
void formato_graba(const formato_comp_t *f, FILE *fichero)
{
    ctxt_graba_nombre(fichero, f->nombre);
    fprintf(fichero, "%d\t%d\t", (int)f->ancho, (int)f->alto);
    ctxt_fin_linea(fichero);
}

BOOL formato_lee(formato_comp_t *f, ctxt_t *t)
{
    // Everything is read and checked in locals first, so f changes only when the whole size is
    // good.
    std::string nombre;
    if (!ctxt_lee_nombre(t, &nombre)) return FALSO;
    if (nombre.size() > FORMATO_MAX_NOMBRE) return ctxt_falla(t, "nombre de formato de más de 9 caracteres");
    std::vector<std::string> v;
    long long ancho, alto;
    // The limits passed here keep both values within int32_t, so the casts below lose nothing.
    if (!ctxt_lee_valores(t, &v, 2) || !ctxt_a_long(t, v[0], INT32_MIN, INT32_MAX, &ancho) ||
        !ctxt_a_long(t, v[1], INT32_MIN, INT32_MAX, &alto))
        return FALSO;
    if (ancho <= 0 || alto <= 0) return ctxt_falla(t, "formato falso de tamaño no positivo");
    snprintf(f->nombre, sizeof f->nombre, "%s", nombre.c_str());
    f->ancho = (int32_t)ancho;
    f->alto = (int32_t)alto;
    return CIERTO;
}

// ---------------------------------------------------------------- format arrays

formarray_t *formarray_crea_falso(void)
{
    formarray_t *a = new formarray_t;
    snprintf(a->nombre, sizeof a->nombre, "%s", FORMARRAY_FALSOS);
    a->margenIzq = 2.5;
    a->margenDer = a->margenSup = a->margenInf = 0.5;
    // The list stays NULL until formarray_anyade_formato creates it with the first size.
    a->formatos = NULL;
    a->numDefecto = 0;
    a->ancho_max = a->alto_max = 0.0;
    return a;
}

static void libera_formatos(array_t **formatos)
{
    if (*formatos == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(*formatos); i++) {
        formato_comp_t *f = (formato_comp_t *)arr_GetPuntero(*formatos, i);
        formato_destruye(&f);
        // formato_destruye has cleared only the local copy of the pointer, so the slot is cleared
        // separately.
        arr_SetPuntero(*formatos, i, NULL);
    }
    arr_Destruir(*formatos);
    *formatos = NULL;
}

void formarray_destruye(formarray_t **a)
{
    if (a == NULL || *a == NULL) return;
    // The sizes go first, while the array that leads to them still exists.
    libera_formatos(&(*a)->formatos);
    delete *a;
    *a = NULL;
}

// Only the margins are taken over; the name, sizes, default and maxima of destino stay as they
// were.
void formarray_copia_margenes(formarray_t *destino, const formarray_t *normal)
{
    destino->margenIzq = normal->margenIzq;
    destino->margenDer = normal->margenDer;
    destino->margenSup = normal->margenSup;
    destino->margenInf = normal->margenInf;
}

uint32_t formarray_num_formatos(const formarray_t *a)
{
    // A NULL list counts as no sizes, so callers can loop or test an index without looking at
    // formatos.
    return a->formatos != NULL ? arr_GetNumElementos(a->formatos) : 0;
}

const formato_comp_t *formarray_formato(const formarray_t *a, uint32_t i)
{
    // This bounds test is what lets the polygon functions and formarray_dibuja answer a bad index
    // with FALSO.
    return i < formarray_num_formatos(a) ? (const formato_comp_t *)arr_GetPuntero(a->formatos, i) : NULL;
}

uint32_t formarray_anyade_formato(formarray_t *a, formato_comp_t *f)
{
    if (a->formatos == NULL) a->formatos = arr_Crear(0, elem_PUNTERO, 0);
    // The pointer itself is stored and later freed with formato_destruye, so the caller must
    // neither free f nor append it twice.
    arr_AnyadirPuntero(a->formatos, f);
    double w = 0.0, h = 0.0;
    // Both maxima are worked out again over all the sizes, each side by itself. With 42.0 x 29.7
    // and 21.0 x 59.4 the largest sides are 42.0 and 59.4, from different sizes, and the maxima
    // become 46.2 and 65.34.
    for (uint32_t i = 0; i < formarray_num_formatos(a); i++) {
        w = std::fmax(w, formato_ancho(formarray_formato(a, i)));
        h = std::fmax(h, formato_alto(formarray_formato(a, i)));
    }
    a->ancho_max = 1.1 * w;
    a->alto_max = 1.1 * h;
    return formarray_num_formatos(a) - 1;
}

BOOL formarray_borde(const formarray_t *a, uint32_t i, array_t *poli)
{
    const formato_comp_t *f = formarray_formato(a, i);
    // The corners are appended, so points already in poli would become part of the outline.
    if (f == NULL || arr_GetNumElementos(poli) != 0) return FALSO;
    double w = formato_ancho(f), h = formato_alto(f);
    // Counterclockwise from the lower left corner, without repeating the first point at the end.
    arr_AnyadirPunto2D(poli, 0, 0);
    arr_AnyadirPunto2D(poli, w, 0);
    arr_AnyadirPunto2D(poli, w, h);
    arr_AnyadirPunto2D(poli, 0, h);
    return CIERTO;
}

BOOL formarray_marco(const formarray_t *a, uint32_t i, array_t *poli)
{
    const formato_comp_t *f = formarray_formato(a, i);
    if (f == NULL || arr_GetNumElementos(poli) != 0) return FALSO;
    double w = formato_ancho(f), h = formato_alto(f);
    // For a 42.0 x 29.7 size with margins of 2.5 on the left and 0.5 elsewhere, the frame runs
    // from (2.5, 0.5) to (41.5, 29.2).
    arr_AnyadirPunto2D(poli, a->margenIzq, a->margenInf);
    arr_AnyadirPunto2D(poli, w - a->margenDer, a->margenInf);
    arr_AnyadirPunto2D(poli, w - a->margenDer, h - a->margenSup);
    arr_AnyadirPunto2D(poli, a->margenIzq, h - a->margenSup);
    return CIERTO;
}

BOOL formarray_origen_cajetin(const formarray_t *a, uint32_t i, const caj_t *cajetin, double *x, double *y)
{
    // The title block sits against the right and bottom of the frame: a width of 42.0 less a 0.5
    // margin and an 18.0 block puts its left edge at x = 23.5. Without a block the result is the
    // frame's lower right corner.
    const formato_comp_t *f = formarray_formato(a, i);
    if (f == NULL) return FALSO;
    *x = formato_ancho(f) - a->margenDer - (cajetin != NULL ? cajetin->ancho : 0.0);
    *y = a->margenInf;
    return CIERTO;
}

// ---------------------------------------------------------------- drawing

// The component's layer in the common layer table (the one legends and
// tables read: its defaults and the user's changes in COMUN.CAP), read
// afresh at each call so that a change the user made takes effect at once.
BOOL formarray_capas_usuario(int16_t componente, char **nombre, BYTE *color)
{
    capas_t capas;
    capa_lee_capas_usuario(CAPAS_COMUNES, &capas);
    uint16_t g = 0, c = 0;
    const BOOL hay = capa_busca_componente(componente, &capas, &g, &c);
    // The name is duplicated before capa_libera_capas because k points into the table being
    // released. When the component is not found, nombre and color are left untouched.
    if (hay) {
        const componenteCapa_t *k = &capas.grupos[g].componentes[c];
        *nombre = cad_duplica(k->nomCapa != NULL ? k->nomCapa : "");
        *color = (BYTE)k->color;
    }
    capa_libera_capas(&capas);
    return hay;
}

static formarray_capas_t s_capas = formarray_capas_usuario;

void formarray_pon_capas(formarray_capas_t proveedor)
{
    s_capas = proveedor != NULL ? proveedor : formarray_capas_usuario;
}

// The polygon moved by (dx, dy), drawn as a closed polyline.
static void dibuja_movido(vplan_salida_t *salida, array_t *poli, double dx, double dy)
{
    // The move changes poli itself, so callers pass a polygon they are about to destroy.
    polig_traslada(poli, dx, dy);
    vplan_polilinea(salida, poli);
}

// Draws border, frame and label in that order, since the frame relies on the colour or layer the
// border left behind. The screen uses fixed colours and ignores the two drawing flags; other
// outputs take their layers from the provider in s_capas.
BOOL formarray_dibuja(const formarray_t *a, vplan_salida_t *salida, uint32_t i, BOOL resaltado, uint32_t num_plano,
                      const caj_t *cajetin, BOOL color0, double dx, double dy, BOOL dibuja_borde,
                      BOOL dibuja_marco)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    const formato_comp_t *f = formarray_formato(a, i);
    if (salida == NULL || f == NULL) return FALSO;
    const double w = cajetin != NULL ? cajetin->ancho : 0.0, h = cajetin != NULL ? cajetin->alto : 0.0;
    const BOOL pantalla = vplan_salida(salida) == SALIDA_PANTALLA;
    // False arrays are told apart by name alone, which is why formarray_crea turns away a listed
    // entry that bears this name.
    const BOOL falso = strcmp(a->nombre, FORMARRAY_FALSOS) == 0;
    char *nombre_marco = NULL, *nombre_limites = NULL;
    BYTE color_marco = 7, color_limites = 7;
    BOOL capas_leidas = FALSO, dos_capas = FALSO;
    // The layer table, read once for the border and the frame.
    const auto lee_capas = [&]() {
        if (capas_leidas || pantalla || s_capas == NULL) return;
        capas_leidas = CIERTO;
        if (!s_capas(FORMARRAY_CAPA_MARCO, &nombre_marco, &color_marco) ||
            !s_capas(FORMARRAY_CAPA_LIMITES, &nombre_limites, &color_limites) || nombre_marco == NULL ||
            nombre_limites == NULL) {
            capas_leidas = FALSO;   // no table: the channel's current layer
            return;
        }
        // The names decide, not the colours: when both components share a name, the frame stays on
        // layer 1 with the colour of the limits.
        dos_capas = strcmp(nombre_marco, nombre_limites) != 0;
        // The channel's layers are saved before any is redefined, and put back at the end under
        // the same conditions.
        if (salida->generico != NULL) vplgen_guarda_capas(salida->generico);
    };
    if (pantalla) {
        // Paired with the greponer after the label.
        gguardar();
        gmodo_normal();
    }
    if (pantalla || dibuja_borde) {
        if (pantalla) {
            gcolor(color0 ? 0 : resaltado ? 14 : falso ? 3 : 4);
        } else {
            lee_capas();
            if (capas_leidas) {
                vplan_define_capa(salida, 1, nombre_limites, 1, color_limites, 0, 0);
                vplan_pon_capa(salida, 1);
            }
        }
        array_t *borde = arr_Crear(0, elem_PUNTO2D, 0);
        formarray_borde(a, i, borde);
        dibuja_movido(salida, borde, dx, dy);
        arr_Destruir(borde);
    }
    if (pantalla || dibuja_marco) {
        if (pantalla) {
            vplan_pon_pluma(salida, 1);
            // With color0 the 0 set for the border still holds. Otherwise the colour has to be set
            // again, because a highlighted border has left 14.
            if (!color0) gcolor(falso ? 3 : 4);
        } else {
            lee_capas();
            if (capas_leidas && dos_capas) {
                vplan_define_capa(salida, 2, nombre_marco, 4, color_marco, 0, 0);
                vplan_pon_capa(salida, 2);
            } else if (capas_leidas && !dibuja_borde) {
                // With one shared name the border has already defined layer 1, so it is defined
                // here only when no border was drawn.
                vplan_define_capa(salida, 1, nombre_limites, 1, color_limites, 0, 0);
                vplan_pon_capa(salida, 1);
            }
        }
        array_t *marco = arr_Crear(0, elem_PUNTO2D, 0);
        formarray_marco(a, i, marco);
        dibuja_movido(salida, marco, dx, dy);
        arr_Destruir(marco);
        vplan_pon_pluma(salida, 1);
        double cx = 0, cy = 0;
        formarray_origen_cajetin(a, i, cajetin, &cx, &cy);
        // The left edge goes up from the block's lower left corner and the top edge runs right to
        // the frame; the other two sides lie on the frame itself. Without a block, both lines
        // shrink to a point.
        vplan_linea(salida, cx + dx, cy + dy, cx + dx, cy + dy + h);
        vplan_linea(salida, cx + dx, cy + dy + h, cx + dx + w, cy + dy + h);
    }
    if (pantalla) {
        const double W = formato_ancho(f), H = formato_alto(f);
        char texto[64];
        // Planes count from 0, so the first is labelled (1). The longest text, a ten-digit number
        // with a 19-character name, fits in the buffer.
        snprintf(texto, sizeof texto, "(%lu) %s", (unsigned long)num_plano + 1, a->nombre);
        gcolor(color0 ? 0 : 4);
        gmodo_normal();
        // The label starts just above the top edge. Its size is the lesser of a nineteenth of the
        // width and 8% of the height: for 42.0 x 29.7 that is 2.21 against 2.38, so the width
        // decides.
        vplan_texto(salida, texto, dx, 1.01 * H + dy, 1, std::min(W / 19.0, 0.08 * H), 0.0, 1.0, 0.0, 0);
        greponer();
    }
    if (capas_leidas && salida->generico != NULL) vplgen_repone_capas(salida->generico);
    if (nombre_marco != NULL) cad_libera(nombre_marco);
    if (nombre_limites != NULL) cad_libera(nombre_limites);
    if (pantalla) gcolor(7);
    return CIERTO;
}

BOOL formarray_poligono_util(const formarray_t *a, uint32_t i, const caj_t *cajetin, array_t *poli)
{
    const formato_comp_t *f = formarray_formato(a, i);
    if (f == NULL || arr_GetNumElementos(poli) != 0) return FALSO;
    double W = formato_ancho(f), H = formato_alto(f);
    double w = cajetin != NULL ? cajetin->ancho : 0.0, h = cajetin != NULL ? cajetin->alto : 0.0;
    double l = a->margenIzq, r = a->margenDer, t = a->margenSup, b = a->margenInf;
    // A 42.0 x 29.7 size with margins of 2.5 left and 0.5 elsewhere and an 18.0 x 5.0 block gives
    // (2.5, 0.5), (23.5, 0.5), (23.5, 5.5), (41.5, 5.5), (41.5, 29.2) and (2.5, 29.2). With no
    // block the second, third and fourth points coincide, which is why the polygon is cleaned.
    arr_AnyadirPunto2D(poli, l, b);
    arr_AnyadirPunto2D(poli, W - r - w, b);
    arr_AnyadirPunto2D(poli, W - r - w, b + h);
    arr_AnyadirPunto2D(poli, W - r, b + h);
    arr_AnyadirPunto2D(poli, W - r, H - t);
    arr_AnyadirPunto2D(poli, l, H - t);
    polig_limpia(poli);
    return CIERTO;
}

void formarray_graba(const formarray_t *a, FILE *f)
{
    ctxt_graba_nombre(f, a->nombre);
    uint32_t n = formarray_num_formatos(a);
    ctxt_graba_ulong(f, n);
    ctxt_fin_linea(f);
    // A count of 0 ends the record, and formarray_lee looks for nothing more after it.
    if (n == 0) return;
    for (double m : {a->margenIzq, a->margenDer, a->margenSup, a->margenInf}) {
        ctxt_graba_double(f, m);
        ctxt_fin_linea(f);
    }
    ctxt_graba_double(f, a->ancho_max);
    ctxt_graba_double(f, a->alto_max);
    ctxt_fin_linea(f);
    for (uint32_t i = 0; i < n; i++) formato_graba(formarray_formato(a, i), f);
}

BOOL formarray_lee(formarray_t *a, ctxt_t *t)
{
    if (formarray_num_formatos(a) != 0) return ctxt_falla(t, "lista de formatos no vacía");
    std::string nombre;
    if (!ctxt_lee_nombre(t, &nombre)) return FALSO;
    if (nombre.size() > FORMARRAY_MAX_NOMBRE) return ctxt_falla(t, "nombre de formatos de más de 19 caracteres");
    uint32_t n;
    if (!ctxt_lee_ulong(t, &n)) return FALSO;
    // Starting from the array's own values means that a record without sizes leaves margins and
    // maxima as they are.
    double m[4] = {a->margenIzq, a->margenDer, a->margenSup, a->margenInf};
    double maximos[2] = {a->ancho_max, a->alto_max};
    // The sizes gather in a local vector, so a failure halfway leaves the array untouched and
    // nothing to free.
    std::vector<formato_comp_t> formatos;
    if (n > 0) {
        // Four margin lines, one for the maxima and two per size: 3 sizes need 11 lines. Testing
        // this before the resize stops a wrong count from reserving room for sizes the file cannot
        // hold.
        if (!ctxt_quedan_lineas(t, 5 + 2 * (uint64_t)n)) return FALSO;
        for (double &x : m)
            if (!ctxt_lee_double(t, &x)) return FALSO;
        std::vector<std::string> v;
        if (!ctxt_lee_valores(t, &v, 2) || !ctxt_a_double(t, v[0], &maximos[0]) ||
            !ctxt_a_double(t, v[1], &maximos[1]))
            return FALSO;
        formatos.resize(n);
        for (uint32_t i = 0; i < n; i++)
            if (!formato_lee(&formatos[i], t)) return FALSO;
    }
    snprintf(a->nombre, sizeof a->nombre, "%s", nombre.c_str());
    a->margenIzq = m[0];
    a->margenDer = m[1];
    a->margenSup = m[2];
    a->margenInf = m[3];
    // formato_lee has already limited each name to 9 characters, so formato_crea does not return
    // NULL here.
    for (auto &f : formatos) formarray_anyade_formato(a, formato_crea(f.nombre, f.ancho, f.alto));
    if (n > 0) {   // the stored maxima stand
        a->ancho_max = maximos[0];
        a->alto_max = maximos[1];
    }
    return CIERTO;
}

// ---------------------------------------------------------------- false formats of a composition

// ---------------------------------------------------------------- the format list

formato_comp_t *formato_copia_de(const lista_formatos_t *lista, int32_t i, int16_t k)
{
    std::string nombre;
    int32_t ancho, alto;
    if (!fmtl_tamanyo(lista, i, k, &nombre, &ancho, &alto)) return NULL;
    return formato_crea(nombre.c_str(), ancho, alto);
}

formarray_t *formarray_crea(const lista_formatos_t *lista, int32_t i)
{
    std::string nombre;
    int32_t margenes[4];
    int16_t defecto, num;
    if (!fmtl_entrada(lista, i, &nombre, margenes, &defecto, &num)) return NULL;
    // fmtl_entrada also gives 0 sizes for an entry that has no size table, so that case ends here
    // too.
    if (num <= 0 || nombre == FORMARRAY_FALSOS || nombre.size() > FORMARRAY_MAX_NOMBRE) {
        aviso_interno("El formato \"%s\" de FORMATOS.CFG no se usa: %s", FALSO, nombre.c_str(),
                      num <= 0 ? "no tiene tamaños" : "su nombre es el de los formatos falsos");
        return NULL;
    }
    // The false array supplies the empty list and zero maxima; its name and margins are then
    // replaced.
    formarray_t *a = formarray_crea_falso();
    snprintf(a->nombre, sizeof a->nombre, "%s", nombre.c_str());
    a->margenIzq = margenes[0] / 10.0;
    a->margenDer = margenes[1] / 10.0;
    a->margenSup = margenes[2] / 10.0;
    a->margenInf = margenes[3] / 10.0;
    // A default outside the list falls back to the first size: with 3 sizes, 2 is kept while 3 and
    // -1 become 0.
    a->numDefecto = (uint16_t)(defecto >= 0 && defecto < num ? defecto : 0);
    for (int16_t k = 0; k < num; k++) {
        formato_comp_t *f = formato_copia_de(lista, i, k);
        if (f != NULL) formarray_anyade_formato(a, f);
    }
    return a;
}

BOOL superfor_crea(array_t **s)
{
    if (s == NULL) return FALSO;
    if (*s != NULL && arr_GetNumElementos(*s) > 0) return CIERTO;   // built already
    if (*s == NULL) *s = arr_Crear(0, elem_PUNTERO, 0);
    lista_formatos_t *lista = fmtl_lee();
    for (int32_t i = 0; i < fmtl_num_entradas(lista); i++) {
        formarray_t *a = formarray_crea(lista, i);
        if (a != NULL) arr_AnyadirPuntero(*s, a);
    }
    // The list can go at once because the arrays hold their own copies of names and sizes.
    fmtl_libera(&lista);
    return arr_GetNumElementos(*s) > 0 ? CIERTO : FALSO;
}

void superfor_destruye(array_t **s)
{
    if (s == NULL || *s == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(*s); i++) {
        formarray_t *a = (formarray_t *)arr_GetPuntero(*s, i);
        formarray_destruye(&a);
        arr_SetPuntero(*s, i, NULL);
    }
    arr_Destruir(*s);
    *s = NULL;
}

void superfor_crea_falsos(array_t **s, uint32_t n)
{
    if (*s == NULL) *s = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < n; i++) arr_AnyadirPuntero(*s, formarray_crea_falso());
}

static std::string ruta(const char *directorio, const char *nombre)
{
    std::string r = directorio != NULL ? directorio : ".";
    // "obra" gets a slash before the file name, while a directory already ending in either kind of
    // slash is used as it is.
    if (!r.empty() && r.back() != '/' && r.back() != '\\') r += '/';
    return r + nombre;
}

BOOL superfor_lee_falsos(array_t **s, const char *directorio, std::string *error)
{
    std::string nombre = ruta(directorio, FORMATFA_LSO);
    if (*s != NULL && arr_GetNumElementos(*s) != 0) {
        if (error != NULL) *error = nombre + ": lista de destino no vacía";
        return FALSO;
    }
    FILE *f = fopen(nombre.c_str(), "rb");
    ctxt_t t;
    BOOL ok = ctxt_abre(&t, f, nombre.c_str());
    array_t *leidos = NULL;
    uint32_t n = 0;
    // An array takes at least two lines, its name and its count, so a count too large for the rest
    // of the file is refused before that many arrays are created.
    if (ok) ok = ctxt_lee_ulong(&t, &n) && ctxt_quedan_lineas(&t, 2 * (uint64_t)n);
    if (ok) {
        superfor_crea_falsos(&leidos, n);
        for (uint32_t i = 0; i < n && ok; i++) ok = formarray_lee((formarray_t *)arr_GetPuntero(leidos, i), &t);
    }
    // The message is copied out before the reader that holds it is closed.
    if (!ok && error != NULL) *error = t.error;
    ctxt_cierra(&t);
    if (f != NULL) fclose(f);
    if (!ok) {
        // leidos may be NULL or partly filled at this point; superfor_destruye copes with both.
        superfor_destruye(&leidos);
        return FALSO;
    }
    // Past the test at the top, *s is NULL or an empty array, so no formats are lost. It is
    // replaced only now that the whole file has been read.
    superfor_destruye(s);
    *s = leidos != NULL ? leidos : arr_Crear(0, elem_PUNTERO, 0);
    return CIERTO;
}

void superfor_pon_gancho(superfor_gancho_t gancho) { s_gancho = gancho; }

BOOL superfor_graba_falsos(const array_t *s, const char *directorio)
{
    if (s == NULL || arr_GetNumElementos(s) == 0) return FALSO;
    std::string final_ = ruta(directorio, FORMATFA_LSO), temporal = ruta(directorio, "FORMATFA.TMP");
    FILE *f = fopen(temporal.c_str(), "wb");
    if (f == NULL) return FALSO;
    ctxt_graba_ulong(f, arr_GetNumElementos(s));
    ctxt_fin_linea(f);
    for (uint32_t i = 0; i < arr_GetNumElementos(s); i++)
        formarray_graba((const formarray_t *)arr_GetPuntero(s, i), f);
    // The result covers the closing and the replacement as well, so CIERTO is not given merely for
    // having written the lines.
    return ctxt_cierra_sustituyendo(f, temporal.c_str(), final_.c_str(), s_gancho);
}
