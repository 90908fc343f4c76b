// superfam.cpp - the composition list read into distributions and families.
#include "superfam.h"

#include "dibujos2.h"

#include <cassert>
#include <cstdlib>
#include <cstring>

#include "idxdatos.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// ---------------------------------------------------------------- relation matrices

BOOL superfam_matrices_iguales(const matrsime_t *a, const matrsime_t *b)
{
    // Two missing matrices are equal; a missing one differs from any that exists.
    if (a == NULL || b == NULL) return a == b;
    if (a->dimension != b->dimension || a->diagonal != b->diagonal) return FALSO;
    // Comparing the pairs with i < j is enough, since the diagonal is a single value checked
    // above.
    for (uint16_t i = 0; i < a->dimension; i++)
        for (uint16_t j = (uint16_t)(i + 1); j < a->dimension; j++)
            if (matrsime_valor(a, i, j) != matrsime_valor(b, i, j)) return FALSO;
    return CIERTO;
}

// The caller owns the copy. Only pairs of value 1 are set, which counts on matrsime_inicia leaving
// the others at 0.
matrsime_t *superfam_copia_matriz(const matrsime_t *m)
{
    if (m == NULL) return NULL;
    matrsime_t *c = matrsime_crea();
    matrsime_inicia(c, m->dimension, m->diagonal);
    for (uint16_t i = 0; i < m->dimension; i++)
        for (uint16_t j = (uint16_t)(i + 1); j < m->dimension; j++)
            if (matrsime_valor(m, i, j) == 1) matrsime_pon(c, i, j, CIERTO);
    return c;
}

// Line i of n - 1 holds one 0 or 1 per later family, parted by commas.
static BOOL lee_matriz_lista(ctxt_t *t, uint16_t n, matrsime_t *m)
{
    if (n == 0) return CIERTO;   // no families, no pairs
    matrsime_inicia(m, n, '0');
    // A count larger than the rest of the list could hold is refused here, before any row is read.
    if (n > 1 && !ctxt_quedan_lineas(t, (uint64_t)n - 1)) return FALSO;
    // Four families take three lines of 3, 2 and 1 values. One family takes none.
    for (uint16_t i = 0; i + 1 < n; i++) {
        std::vector<std::string> v;
        if (!ctxt_lee_valores(t, &v, (size_t)(n - i - 1))) return FALSO;
        // The line must hold exactly one value per later family. Pair (i, j) is value j - i - 1,
        // so pair (1, 3) is the second value of the second line.
        if (v.size() != (size_t)(n - i - 1)) return ctxt_falla(t, "la fila de relaciones no tiene un valor por familia");
        for (uint16_t j = (uint16_t)(i + 1); j < n; j++) {
            const std::string &x = v[j - i - 1];
            if (x != "0" && x != "1") return ctxt_falla(t, "se esperaba 1 o 0");
            if (x == "1") matrsime_pon(m, i, j, CIERTO);
        }
    }
    return CIERTO;
}

// ---------------------------------------------------------------- famplano

famplano_t *famplano_crea(void)
{
    famplano_t *d = new famplano_t;
    d->descripcion = NULL;
    d->dep = NULL;
    d->periferico = FAMPLANO_PERIFERICO_NUEVO;
    return d;
}

// The record owns its description and its matrix, so both go with it.
void famplano_destruye(famplano_t **d)
{
    if (d == NULL || *d == NULL) return;
    if ((*d)->descripcion != NULL) cad_libera((*d)->descripcion);
    if ((*d)->dep != NULL) matrsime_libera((*d)->dep);
    delete *d;
    *d = NULL;
}

void famplano_copia(famplano_t *destino, const famplano_t *origen)
{
    famplano_pon_descripcion(destino, origen->descripcion);
    // destino and origen must be different records: destino's matrix is released before origen's
    // is copied.
    if (destino->dep != NULL) matrsime_libera(destino->dep);
    destino->dep = superfam_copia_matriz(origen->dep);
    destino->periferico = origen->periferico;
}

// The text stays the record's own or a constant, so callers must not free it, and it lasts only
// until the description is next set.
const char *famplano_descripcion(const famplano_t *d)
{
    return d->descripcion != NULL ? d->descripcion : FAMPLANO_SIN_DESCRIPCION;
}

void famplano_pon_descripcion(famplano_t *d, const char *texto)
{
    // Duplicated before the old text is freed, so texto may be the current description itself.
    // NULL clears it, and an empty text is replaced by FAMPLANO_DESCRIPCION_VACIA.
    char *nuevo = texto == NULL ? NULL : cad_duplica(texto[0] == '\0' ? FAMPLANO_DESCRIPCION_VACIA : texto);
    if (d->descripcion != NULL) cad_libera(d->descripcion);
    d->descripcion = nuevo;
}

// Takes ownership of dep, so the caller must not release it afterwards. NULL keeps the present
// matrix, and setting the same matrix again does not free it.
void famplano_pon_dep(famplano_t *d, matrsime_t *dep)
{
    if (dep == NULL) return;
    if (d->dep != NULL && d->dep != dep) matrsime_libera(d->dep);
    d->dep = dep;
}

BOOL famplano_iguales(const famplano_t *a, const famplano_t *b)
{
    // The descriptions are left out: two distributions that differ only in their text count as
    // equal.
    return a->periferico == b->periferico && superfam_matrices_iguales(a->dep, b->dep);
}

void famplano_graba(const famplano_t *d, FILE *f)
{
    fputs(famplano_descripcion(d), f);
    ctxt_fin_linea(f);
    ctxt_graba_ulong(f, d->periferico);
    ctxt_fin_linea(f);
    const uint16_t n = d->dep != NULL ? d->dep->dimension : 0;
    ctxt_graba_ushort(f, n);
    ctxt_fin_linea(f);
    // Same triangle as lee_matriz_lista reads: a dimension of 3 writes a line of 2 values and one
    // of 1. Dimensions 0 and 1 write no line.
    for (uint16_t i = 0; i + 1 < n; i++) {
        for (uint16_t j = (uint16_t)(i + 1); j < n; j++) ctxt_graba_ushort(f, matrsime_valor(d->dep, i, j) == 1 ? 1 : 0);
        ctxt_fin_linea(f);
    }
}

BOOL famplano_lee(famplano_t *d, ctxt_t *t)
{
    std::string texto;
    uint32_t periferico = 0;
    uint16_t n = 0;
    if (!ctxt_lee_linea(t, &texto) || !ctxt_lee_ulong(t, &periferico) || !ctxt_lee_ushort(t, &n)) return FALSO;
    // Read as 32 bits and checked before it is narrowed, so that 65536 is reported instead of
    // wrapping to 0.
    if (periferico > UINT16_MAX) return ctxt_falla(t, "periférico fuera de rango");
    matrsime_t *m = matrsime_crea();
    // The composition list parts its values with commas but famplano_graba does not, so comma mode
    // is off for the matrix. It is put back before the result is looked at, so a failed read does
    // not leave the reader changed.
    const bool comas = t->comas;
    t->comas = false;
    const BOOL ok = lee_matriz_lista(t, n, m);
    t->comas = comas;
    if (!ok || n == 0) matrsime_libera(m);   // dimension 0 is written for no matrix
    if (!ok) return FALSO;
    // The record is touched only from here on, when everything has been read, so a failure leaves
    // it as it was.
    famplano_pon_descripcion(d, texto.c_str());
    if (n > 0) famplano_pon_dep(d, m);
    d->periferico = (uint16_t)periferico;
    return CIERTO;
}

// ---------------------------------------------------------------- familia

familia_t *familia_crea(void)
{
    familia_t *f = new familia_t;
    // The title block exists from the start; lee_cabecera_familia and familia_iguales use it
    // without a NULL test.
    f->caj = caj_crea(0.0, 0.0, NULL);
    return f;
}

// Frees the family and its title block but not the drawings. Call familia_destruye_dibujos first
// unless something else still holds them.
void familia_destruye(familia_t **f)
{
    if (f == NULL || *f == NULL) return;
    caj_destruye(&(*f)->caj);
    delete *f;
    *f = NULL;
}

void familia_destruye_dibujos(familia_t *f)
{
    // Entries may be NULL. The list is emptied afterwards, so a second call does nothing.
    for (dibujos_t *&d : f->dibujos)
        if (d != NULL) dibujos_destruye(&d);
    f->dibujos.clear();
}

// "k, width, height, graphic file or <VACIO>".
static BOOL lee_cabecera_familia(ctxt_t *t, uint32_t *n, caj_t *caj)
{
    std::string linea;
    if (!ctxt_lee_linea(t, &linea)) return FALSO;
    // Any run of tabs, spaces and commas parts two values, so the three numbers may be written
    // with either kind of separator.
    auto separa = [](char c) { return c == '\t' || c == ' ' || c == ','; };
    std::vector<std::string> v;
    size_t i = 0;
    while (v.size() < 3) {
        while (i < linea.size() && separa(linea[i])) i++;
        size_t j = i;
        while (j < linea.size() && !separa(linea[j])) j++;
        if (j == i) return ctxt_falla(t, "faltan valores en la línea");
        v.push_back(linea.substr(i, j - i));
        i = j;
    }
    while (i < linea.size() && separa(linea[i])) i++;
    // The rest of the line is one name, since a file name may hold spaces or commas: "2, 18.5, 5,
    // marco a.dib" gives 2 drawings, a block of 18.5 x 5 and the name "marco a.dib".
    std::string nombre = linea.substr(i);
    while (!nombre.empty() && (nombre.back() == '\t' || nombre.back() == ' ')) nombre.pop_back();
    long long k = 0;
    double ancho = 0.0, alto = 0.0;
    // All three numbers are converted and checked before the count and title block change, so a
    // bad line leaves both alone.
    if (!ctxt_a_long(t, v[0], 0, UINT32_MAX, &k) || !ctxt_a_double(t, v[1], &ancho) || !ctxt_a_double(t, v[2], &alto))
        return FALSO;
    if (ancho < 0.0 || alto < 0.0) return ctxt_falla(t, "cajetín de tamaño negativo");
    *n = (uint32_t)k;
    caj->ancho = ancho;
    caj->alto = alto;
    if (caj->NombreFicheroGrafico != NULL) cad_libera(caj->NombreFicheroGrafico);
    // NULL stands for no graphic file, whether the name was missing or written as CAJ_VACIO.
    caj->NombreFicheroGrafico = nombre.empty() || nombre == CAJ_VACIO ? NULL : cad_duplica(nombre.c_str());
    return CIERTO;
}

// A large drawing (kind 2) after its kind line: its name line, then the
// grid, which becomes the family's next drawings; a grid without content
// adds none.
static BOOL lee_dibujo_grande(familia_t *f, uint32_t a, idx_fichero_t *contornos, const formarray_t *formatos,
                              ctxt_t *t)
{
    std::string nombre;
    if (!ctxt_lee_nombre(t, &nombre)) return FALSO;
    // the plans write grid names of up to 149 characters
    if (nombre.size() > 149) return ctxt_falla(t, "nombre de dibujo de más de 149 caracteres");
    // g is only a working copy: its content is cut into drawings and it is destroyed on success
    // and failure alike.
    dibujos2_t *g = dibujos2_crea();
    BOOL vacio = FALSO;
    BOOL ok = dibujos2_lee_lista(g, contornos, t, &vacio);
    // Adds the drawing's name to the reader's message, which by itself does not say which drawing
    // failed.
    if (!ok) t->error += " (dibujo " + nombre + ")";
    array_t *nuevos = NULL;
    // cut into blocks that fit the device's default size with the family's title block
    if (ok && !vacio)
        dibujos2_parte(g, &nuevos, f->caj, formatos != NULL ? (int32_t)formatos->numDefecto : -1, nombre.c_str(),
                       contornos, formatos);
    if (nuevos != NULL) {
        for (uint32_t i = 0; i < arr_GetNumElementos(nuevos); i++) {
            dibujos_t *d = (dibujos_t *)arr_GetPuntero(nuevos, i);
            d->familia = a;
            // One large drawing may yield several, so the index is the present length of the list,
            // which keeps it equal to the drawing's position there.
            d->indice = (uint32_t)f->dibujos.size();
            f->dibujos.push_back(d);
        }
        // Only the array goes; the drawings it pointed to now belong to the family.
        arr_DestruirSiExiste(nuevos);
    }
    dibujos2_destruye(&g);
    return ok;
}

// FALSO means either a read error or a family without drawings, so the caller must ask
// ctxt_hay_error to tell them apart. On an error the drawings read so far have already been
// destroyed.
BOOL familia_lee(familia_t *f, uint32_t a, idx_fichero_t *contornos, superfamilia_t *s, tablarray_t *tablas,
                 ctxt_t *t, const formarray_t *formatos)
{
    uint32_t n = 0;
    uint16_t num_tablas = 0;
    if (!lee_cabecera_familia(t, &n, f->caj)) return FALSO;
    if (!ctxt_lee_ushort(t, &num_tablas)) return FALSO;
    // The tables stand before the drawings in the list, so they must be taken first even when the
    // family turns out to have no drawings.
    if (num_tablas > 0) {
        if (tablas == NULL) return ctxt_falla(t, "tablas sin lista de tablas");
        if (!tablarray_anyade(tablas, num_tablas, t)) return FALSO;
    }
    // A drawing takes at least its kind line, its count, name, flag and a
    // piece of nine lines.
    if (n > 0 && !ctxt_quedan_lineas(t, 13 * (uint64_t)n)) return FALSO;
    // n counts entries of the list, not drawings: an entry of kind 2 adds as many as its grid is
    // cut into, or none.
    for (uint32_t k = 0; k < n; k++) {
        long long tipo = 0;
        std::vector<std::string> v;
        if (!ctxt_lee_valores(t, &v, 1) || !ctxt_a_long(t, v[0], INT32_MIN, INT32_MAX, &tipo)) {
            familia_destruye_dibujos(f);
            return FALSO;
        }
        if (tipo == 2) {
            if (!lee_dibujo_grande(f, a, contornos, formatos, t)) {
                familia_destruye_dibujos(f);
                return FALSO;
            }
            continue;
        }
        if (tipo != 1) {
            familia_destruye_dibujos(f);
            return ctxt_falla(t, "tipo de dibujo distinto de 1 y 2");
        }
        dibujos_t *d = dibujos_crea_en_familia(a, (uint32_t)f->dibujos.size());
        if (!dibujos_lee_lista(d, contornos, t)) {
            // d is not in the family's list yet, so it has to be destroyed separately from those
            // that are.
            dibujos_destruye(&d);
            familia_destruye_dibujos(f);
            return FALSO;
        }
        f->dibujos.push_back(d);
    }
    // Reached only when the whole family was read, so a failed one adds nothing to the total.
    s->num_total_dibujos += (uint32_t)f->dibujos.size();
    return !f->dibujos.empty();
}

BOOL familia_iguales(const familia_t *a, const familia_t *b)
{
    if (a->dibujos.size() != b->dibujos.size() || !caj_iguales(a->caj, b->caj)) return FALSO;
    // The graphic file names are compared here in addition to caj_iguales; two missing names are
    // equal.
    const char *fa = a->caj->NombreFicheroGrafico, *fb = b->caj->NombreFicheroGrafico;
    if ((fa == NULL) != (fb == NULL) || (fa != NULL && strcmp(fa, fb) != 0)) return FALSO;
    for (size_t i = 0; i < a->dibujos.size(); i++) {
        const dibujos_t *x = a->dibujos[i], *y = b->dibujos[i];
        // Positions matter: an empty entry matches only an empty entry at the same index.
        if ((x == NULL) != (y == NULL)) return FALSO;
        if (x != NULL && !dibujos_iguales(x, y)) return FALSO;
    }
    return CIERTO;
}

// ---------------------------------------------------------------- famiarray

famiarray_t *famiarray_crea(void)
{
    famiarray_t *a = new famiarray_t;
    a->datos = famplano_crea();
    return a;
}

// con_dibujos decides whether the drawings go too. With FALSO the families vanish and the drawings
// live on, so someone else must hold them. NULL entries, left by families without drawings, are
// skipped.
void famiarray_libera_familias(famiarray_t *a, BOOL con_dibujos)
{
    for (familia_t *&f : a->familias) {
        if (f == NULL) continue;
        if (con_dibujos) familia_destruye_dibujos(f);
        familia_destruye(&f);
    }
    a->familias.clear();
}

void famiarray_destruye(famiarray_t **a, BOOL con_dibujos)
{
    if (a == NULL || *a == NULL) return;
    famiarray_libera_familias(*a, con_dibujos);
    famplano_destruye(&(*a)->datos);
    delete *a;
    *a = NULL;
}

// Copies a catalog text into a string and gives the catalog's copy back; a text that is not found
// becomes an empty string.
static std::string texto_entorno(uint16_t n)
{
    char *t = msg_copia_texto_entorno(n, 0);
    std::string r = t != NULL ? t : "";
    if (t != NULL) msg_libera_copia(t);
    return r;
}

static void incidencia(superfamilia_t *s, progreso_t *progreso, const std::string &texto)
{
    s->incidencias.push_back(texto);
    // The text goes through "%s" because it may hold file or drawing names, and a percent sign in
    // them must not be read as a format.
    if (progreso != NULL) prg_incidencia(progreso, FALSO, FALSO, 2, "%s", texto.c_str());
}

BOOL famiarray_lee(famiarray_t *a, idx_fichero_t *contornos, superfamilia_t *s, progreso_t *progreso,
                   BOOL *cancelado, BOOL lumbradir, const superfam_perifericos_t &perifericos,
                   tablarray_t *tablas, ctxt_t *t)
{
    std::string descripcion;
    uint16_t periferico = 0;
    uint32_t n = 0;
    if (!ctxt_lee_linea(t, &descripcion) || !ctxt_lee_ushort(t, &periferico) || !ctxt_lee_ulong(t, &n))
        return FALSO;
    famplano_pon_descripcion(a->datos, descripcion.c_str());
    const char *entorno = getenv("LUMBRADIR");
    // The device of the list gives way to device 2 when the caller asks for it, the variable is
    // set and not empty, and the device list reaches that far. Everything below uses the replaced
    // value.
    if (lumbradir && entorno != NULL && entorno[0] != '\0' && perifericos.size() > 2) periferico = 2;
    a->datos->periferico = periferico;
    if (n > UINT16_MAX) return ctxt_falla(t, "demasiadas familias");
    // Each family takes at least its head and its table count (a family of
    // no drawings is written by a sheet builder whose group holds nothing).
    if (!ctxt_quedan_lineas(t, (n > 1 ? n - 1 : 0) + 2 * (uint64_t)n)) return FALSO;
    matrsime_t *m = matrsime_crea();
    // Both a failed matrix and one for no families are released here, but only the failure ends
    // the read. A good one passes to a->datos, which owns it from then on.
    if (!lee_matriz_lista(t, (uint16_t)n, m) || n == 0) {
        matrsime_libera(m);
        if (ctxt_hay_error(t)) return FALSO;
    } else {
        famplano_pon_dep(a->datos, m);
    }
    BOOL alguna = FALSO;
    // Family i keeps position i, and that is its row in the relation matrix. One that is dropped
    // leaves NULL there; closing the gap would shift the relations of those after it.
    a->familias.assign(n, NULL);
    // "Family i of n", its words from the catalog
    const std::string familia = progreso != NULL ? texto_entorno(209) : std::string();
    const std::string de = progreso != NULL ? texto_entorno(197) : std::string();
    for (uint32_t i = 0; i < n; i++) {
        // Cancelling is not an error: the families read so far are kept, the rest stay NULL, and
        // superfam_lee stores the distribution before it stops.
        if (cancelado != NULL && *cancelado) return CIERTO;   // the caller stopped the run
        if (progreso != NULL)
            prg_mensaje_temporal(progreso, "%s %u %s %u", familia.c_str(), (unsigned)(i + 1), de.c_str(), (unsigned)n);
        familia_t *f = familia_crea();
        // A device outside the list gives NULL formats and the reading goes on, because the reader
        // must get past this distribution to reach the next. It is refused after the loop.
        const BOOL hay = familia_lee(f, i, contornos, s, tablas, t,
                                     periferico < perifericos.size() ? perifericos[periferico] : NULL);
        // f is not in a->familias yet, so it is freed here. The earlier families go when
        // superfam_lee destroys the distribution.
        if (ctxt_hay_error(t)) {
            familia_destruye(&f);
            return FALSO;
        }
        if (hay) {
            a->familias[i] = f;
            alguna = CIERTO;
        } else {
            // A family without drawings is only noted as an incident, and the distribution goes on
            // without it.
            incidencia(s, progreso, texto_entorno(210));
            familia_destruye(&f);
        }
    }
    // Not a read error: the text has been read to its end, so superfam_lee drops this distribution
    // and goes on with the next.
    if (alguna && (size_t)periferico >= perifericos.size()) {
        incidencia(s, progreso, "La distribución " + descripcion + " es para el periférico " +
                                    std::to_string(periferico) + ", que no está en la lista: se deja fuera");
        return FALSO;
    }
    return alguna;
}

BOOL famiarray_iguales(const famiarray_t *a, const famiarray_t *b)
{
    if (a->familias.size() != b->familias.size() || !famplano_iguales(a->datos, b->datos)) return FALSO;
    for (size_t i = 0; i < a->familias.size(); i++) {
        const familia_t *x = a->familias[i], *y = b->familias[i];
        // A family that was left out matches only one left out at the same position.
        if ((x == NULL) != (y == NULL)) return FALSO;
        if (x != NULL && !familia_iguales(x, y)) return FALSO;
    }
    return CIERTO;
}

// ---------------------------------------------------------------- superfamilia

superfamilia_t *superfam_crea(void)
{
    superfamilia_t *s = new superfamilia_t;
    s->num_total_dibujos = 0;
    return s;
}

// Distributions that were refused are NULL entries, which famiarray_destruye accepts.
void superfam_libera_famiarrays(superfamilia_t *s, BOOL con_dibujos)
{
    for (famiarray_t *&a : s->famiarrays) famiarray_destruye(&a, con_dibujos);
    s->famiarrays.clear();
}

void superfam_destruye(superfamilia_t **s)
{
    if (s == NULL || *s == NULL) return;
    // The drawings are not destroyed with the record. Whoever wants them gone calls
    // superfam_libera_famiarrays with CIERTO beforehand.
    superfam_libera_famiarrays(*s, FALSO);
    delete *s;
    *s = NULL;
}

static std::string ruta_contornos(const char *directorio, const char *nombre)
{
    return std::string(directorio) + "/" + nombre;
}

// Returns the new file open for writing, and the caller must close it. On failure it returns NULL
// with the reason in *error.
idx_fichero_t *superfam_crea_fichero_contornos(const char *directorio, const char *nombre, std::string *error)
{
    const std::string ruta = ruta_contornos(directorio, nombre);
    if (!vdir_existe_fichero(directorio) || vdir_acceso(directorio, 2) != 0) {
        *error = ruta + ": no se puede crear el fichero de contornos";
        return NULL;
    }
    // A file left from an earlier run is removed first, so that none of its outlines mix with the
    // new ones.
    if (idx_existe_fichero(ruta.c_str())) idx_borra(ruta.c_str());
    idx_crea_fichero(ruta.c_str(), SUPERFAM_TAM_CLAVE);
    // The creating call's result is not used; whether the file now exists decides if it is opened.
    idx_fichero_t *f = idx_existe_fichero(ruta.c_str()) ? idx_abre(ruta.c_str(), IDX_FICH_ESCRITURA, FALSO) : NULL;
    if (f == NULL) {
        *error = ruta + ": no se puede crear el fichero de contornos";
        return NULL;
    }
    char *clave = idx_clave_rellena(f, SUPERFAM_CLAVE_VERSION);
    idx_datos_t *d = idx_crea_datos(2);
    // The first record is the version, the number 1 under its own key, written before any outline.
    idx_graba_ushort(1, d);
    idx_graba_datos(f, clave, d);
    mem_free(clave);
    return f;
}

// CIERTO means that at least one distribution was kept, not that the list was free of errors:
// after a read error halfway, the earlier distributions stay and *error is filled. Callers should
// look at both.
BOOL superfam_lee(superfamilia_t *s, const char *directorio, const char *nombre_contornos, progreso_t *progreso,
                  BOOL *cancelado, BOOL lumbradir, const superfam_perifericos_t &perifericos, tablarray_t *tablas,
                  FILE *lista, std::string *error)
{
    assert(s != NULL && directorio != NULL && nombre_contornos != NULL && lista != NULL);
    error->clear();
    s->incidencias.clear();
    // The former content goes with its drawings, so pointers to them held elsewhere are no longer
    // valid after this call.
    superfam_libera_famiarrays(s, CIERTO);
    s->num_total_dibujos = 0;
    idx_fichero_t *contornos = superfam_crea_fichero_contornos(directorio, nombre_contornos, error);
    if (contornos == NULL) return FALSO;
    const std::string ruta = ruta_contornos(directorio, nombre_contornos);

    ctxt_t t;
    BOOL alguna = FALSO;
    uint32_t c = 0;
    if (ctxt_abre(&t, lista, "DIBUJOS.LST")) {
        // The composition list parts its values with commas; famplano_lee turns this off for its
        // own matrix.
        t.comas = true;
        if (ctxt_lee_ulong(&t, &c)) {
            if (c == 0) {
                // No distributions is an incident and not an error: the result is FALSO with
                // *error empty.
                incidencia(s, progreso, "Distribuciones a componer: 0; nada que componer");
            } else if (ctxt_quedan_lineas(&t, 3 * (uint64_t)c)) {
                // Sized only after the line check, so a damaged count cannot ask for a huge list.
                s->famiarrays.assign(c, NULL);
                for (uint32_t i = 0; i < c; i++) {
                    if (progreso != NULL)
                        prg_mensaje(progreso, "Distribución %u de %u", (unsigned)(i + 1), (unsigned)c);
                    famiarray_t *a = famiarray_crea();
                    const BOOL hay = famiarray_lee(a, contornos, s, progreso, cancelado, lumbradir, perifericos,
                                                   tablas, &t);
                    if (hay && !ctxt_hay_error(&t)) {
                        s->famiarrays[i] = a;
                        alguna = CIERTO;
                        // Tested after the distribution is stored, so that what was read before
                        // the stop is kept.
                        if (cancelado != NULL && *cancelado) break;
                    } else {
                        famiarray_destruye(&a, CIERTO);
                        // After a read error the position in the text is no longer reliable, so
                        // the loop ends. A distribution refused for another reason leaves its
                        // entry NULL and the next one is read.
                        if (ctxt_hay_error(&t)) break;
                    }
                }
            }
        }
        if (ctxt_hay_error(&t)) *error = t.error;
        ctxt_cierra(&t);
    } else {
        *error = t.error;
    }
    if (!error->empty()) incidencia(s, progreso, *error);

    // Closed before the possible idx_borra below, and on every path that opened it.
    idx_cierra_abierto(contornos);
    if (alguna) return CIERTO;
    // Nothing was kept, so the list of NULL entries, the count and the contour file all go, and no
    // file without a composition remains.
    superfam_libera_famiarrays(s, CIERTO);
    s->num_total_dibujos = 0;
    idx_borra(ruta.c_str());
    return FALSO;
}

BOOL superfam_iguales(const superfamilia_t *a, const superfamilia_t *b)
{
    if (a->famiarrays.size() != b->famiarrays.size()) return FALSO;
    // Compared by position, so the same distributions in another order count as different.
    for (size_t i = 0; i < a->famiarrays.size(); i++) {
        const famiarray_t *x = a->famiarrays[i], *y = b->famiarrays[i];
        if ((x == NULL) != (y == NULL)) return FALSO;
        if (x != NULL && !famiarray_iguales(x, y)) return FALSO;
    }
    return CIERTO;
}
