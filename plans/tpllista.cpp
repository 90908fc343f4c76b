// tpllista.cpp - the writers of the composition list.
//
// Lines end in CR-LF, as every text file of the suite; numbers are written
// in the "C" locale.  Each writer answers for its own lines: FALSO when a
// text is over its limit (nothing written) or the stream reports an error.
#define MODULO_FUENTE "tpllista (PLANOS)"
#include "tpllista.h"

#include <cstdarg>
#include <cstring>

#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// Shared by the whole module: tpl_graba_famiarray sets it to 0, tpl_graba_tablas adds to it and
// tpl_num_tablas reads it. Sections must therefore be written one after another, each opened by
// tpl_graba_famiarray; two lists written in turns would mix their counts.
static int32_t s_numTablas = 0;   // tables written in the current section

/* ---------------------------------------------------------------- line helpers */

static void trozo(FILE *f, const char *formato, ...)
{
    va_list a;
    va_start(a, formato);
    // The result is not looked at here: a failed write sets the stream's error flag, which bien
    // tests at the end of each writer.
    vfprintf(f, formato, a);
    va_end(a);
}

static void fin_linea(FILE *f) { fputs("\r\n", f); }

// The flag stays set once raised, so one test after several writes covers them all, and an error
// in an earlier writer makes the later ones answer FALSO too.
static BOOL bien(FILE *f) { return ferror(f) == 0 ? CIERTO : FALSO; }

// CIERTO when texto fits limite characters; a longer one is reported.
static BOOL cabe(const char *texto, int32_t limite, const char *que)
{
    if (texto == NULL) {
        aviso_interno("Lista de dibujos: falta %s; el dibujo no se compone", FALSO, que);
        return FALSO;
    }
    size_t n = strlen(texto);
    // The limit counts bytes without the CR-LF, and a text of exactly limite bytes still fits.
    if (n <= (size_t)limite)
        return CIERTO;
    aviso_interno("Lista de dibujos: %s de %d caracteres (m\xA0ximo %d), no se compone: %.60s...", FALSO, que,
                  (int)n, (int)limite, texto);
    return FALSO;
}

BOOL tpl_graba_linea(FILE *fichero, const char *texto, int32_t limite)
{
    if (!cabe(texto, limite, "un nombre"))
        return FALSO;
    fputs(texto, fichero);
    fin_linea(fichero);
    return bien(fichero);
}

/* ---------------------------------------------------------------- the list and its sections */

FILE *tpl_abre_lista_en(const char *ruta, const char *carpeta, const char *nombre, int32_t numSecciones,
                        BOOL cabecera)
{
    char linea[2 * VELK_MAX_PATH];
    if (cabecera) {
        if (nombre == NULL)
            nombre = "";
        if (carpeta != NULL)
            snprintf(linea, sizeof linea, "%s/%s", carpeta, nombre);
        else
            snprintf(linea, sizeof linea, "%s", nombre);
        // Checked before the file is opened, because opening empties an existing list: a refused
        // title leaves the old one intact. Without a folder an empty name is refused; with one,
        // the title always holds at least the separator.
        if (linea[0] == '\0' || !cabe(linea, TPL_MAX_NOMBRE_LISTA, "el nombre de la lista"))
            return NULL;
    }
    vdir_crea_directorios_de_fichero(ruta);
    // Binary mode keeps the CR-LF pairs exactly as written.
    FILE *f = lc_fopen_sin_control(ruta, "wb");
    if (f == NULL) {
        aviso_interno("%s: no se puede crear la lista de dibujos", FALSO, ruta);
        return NULL;
    }
    if (cabecera) {
        trozo(f, "%s", linea);
        fin_linea(f);
        trozo(f, "%d", (int)numSecciones);
        fin_linea(f);
    }
    return f;
}

FILE *tpl_abre_lista_dibujos(const char *carpeta, const char *nombre, int32_t numSecciones)
{
    return tpl_abre_lista_en(TPL_LISTA_DIBUJOS, carpeta, nombre, numSecciones, CIERTO);
}

BOOL tpl_cierra_lista_dibujos(FILE *fichero)
{
    // Lets the result of a failed opening be passed straight in.
    if (fichero == NULL)
        return FALSO;
    // Buffered text may only reach the disk now, so a full disk can show up first here. ferror
    // adds the errors of earlier writes. The stream is closed in either case and must not be used
    // again.
    BOOL ok = fflush(fichero) == 0 && ferror(fichero) == 0;
    if (fclose(fichero) != 0)
        ok = FALSO;
    if (!ok)
        aviso_interno("La lista de dibujos no se ha grabado entera; no se compone", FALSO);
    return ok;
}

BOOL tpl_graba_famiarray(FILE *fichero, int32_t m, const int32_t *claves, int32_t periferico,
                         const char *nombrePeriferico)
{
    // A new section starts counting its tables from 0, even when the device name is then refused.
    s_numTablas = 0;
    if (!cabe(nombrePeriferico, TPL_MAX_NOMBRE_PERIFERICO, "el nombre del perif\xA2rico"))
        return FALSO;
    trozo(fichero, "%s", nombrePeriferico);
    fin_linea(fichero);
    trozo(fichero, "%d", (int)periferico);
    fin_linea(fichero);
    trozo(fichero, "%d", (int)m);
    fin_linea(fichero);
    // Writes the upper triangle of a symmetric table, one row per i, with 1 where two keys are
    // equal. Keys 5, 7, 5 give the rows "0,1" and "0". With m of 0 or 1 there are no rows, and
    // with claves NULL every mark is 0.
    for (int32_t i = 0; i + 1 < m; i++) {
        for (int32_t j = i + 1; j < m; j++) {
            int igual = claves != NULL && claves[i] == claves[j];
            trozo(fichero, j + 1 < m ? "%d," : "%d", igual);
        }
        fin_linea(fichero);
    }
    return bien(fichero);
}

BOOL tpl_graba_cajetin(FILE *fichero, const cajetin_plano_t *cajetin)
{
    if (cajetin == NULL || cajetin->tipoCaj == CAJ_NINGUNO) {
        trozo(fichero, "0., 0., <VACIO>");
    } else if (cajetin->tipoCaj == CAJ_VACIO) {
        // The assignment is in metres and the list takes it times 100: 0.18 by 0.06 is written as
        // "18.000000, 6.000000, <VACIO>".
        trozo(fichero, "%lf, %lf, <VACIO>", cajetin->ancho * 100., cajetin->alto * 100.);
    } else if (cajetin->tipoCaj == CAJ_FICHERO) {
        double ancho, alto;
        // One byte longer than the field, so the name ends in a terminator even if all 10 bytes of
        // fichero are in use.
        char nombre[sizeof cajetin->fichero + 1];
        memcpy(nombre, cajetin->fichero, sizeof cajetin->fichero);
        nombre[sizeof cajetin->fichero] = '\0';
        if (tpl_dimensiones_cajetin(nombre, &ancho, &alto)) {
            trozo(fichero, "%lf, %lf, /usr/VELK/PLANOS/CAJET%03d/%s.FPL", ancho * 100., alto * 100.,
                  (int)Internacional.idioma, nombre);
        } else {
            // The clean-up of the plan list keeps this from happening; the
            // sheets go without title block rather than the list failing.
            aviso_interno("Cajet\xA1n %.8s sin dibujo o sin tama\xA4o; las hojas van sin cajet\xA1n", FALSO, nombre);
            trozo(fichero, "0., 0., <VACIO>");
        }
    } else {
        // An unknown kind is reported, but the line is still written so that the lines after it
        // keep their place.
        ERROR_INTERNO();
        trozo(fichero, "0., 0., <VACIO>");
    }
    fin_linea(fichero);
    return bien(fichero);
}

static BOOL tabla_completa(const tabla_medicion_t *t)
{
    if (t->cabecera == NULL || t->separador == NULL || t->cierre == NULL)
        return FALSO;
    // The foot arrays are needed only when there are feet; with numPies 0 both may be NULL.
    if (t->numPies > 0 && (t->pie == NULL || t->altoPie == NULL))
        return FALSO;
    for (uint16_t p = 0; p < t->numPies; p++)
        if (t->pie[p] == NULL)
            return FALSO;
    return CIERTO;
}

BOOL tpl_graba_tablas(FILE *fichero, const lista_tablas_t *lista, int32_t *anteriores)
{
    ASERTO(s_numTablas >= 0);
    // Tells the caller how many tables of the section come before this list. With lists of 2 and
    // then 3 tables, the calls give 0 and 2, and the counter ends at 5.
    if (anteriores != NULL)
        *anteriores = s_numTablas;
    // A missing list, a missing array or a negative count is written as a list of 0 tables.
    int32_t n = lista != NULL && lista->tabla != NULL ? lista->numero : 0;
    if (n < 0)
        n = 0;
    // Check the whole list before writing: a table entry is never left half.
    for (int32_t i = 0; i < n; i++) {
        const tabla_medicion_t *t = &lista->tabla[i];
        if (!tabla_completa(t)) {
            ASERTO_TEXTO(FALSO, "lista->tabla[i].pie != NULL");
            return FALSO;
        }
        const char *rutas[] = {t->cabecera, t->separador, t->cierre};
        for (const char *r : rutas)
            if (!cabe(r, TPL_MAX_RUTA_TABLA, "una ruta de tabla"))
                return FALSO;
        for (uint16_t p = 0; p < t->numPies; p++)
            if (!cabe(t->pie[p], TPL_MAX_RUTA_TABLA, "una ruta de tabla"))
                return FALSO;
    }
    trozo(fichero, "%d", (int)n);
    fin_linea(fichero);
    for (int32_t i = 0; i < n; i++) {
        const tabla_medicion_t *t = &lista->tabla[i];
        // The order of the fields is the format: width, a fixed 1, the heights of header, row and
        // separator, the number of feet, their heights, and the closing height last. The paths
        // below follow another order, with the closing block before the feet, so the two must not
        // be aligned with each other.
        trozo(fichero, "%6.3lf, %hu, %6.3lf, %6.3lf, %6.3lf, ", t->ancho, (unsigned short)1, t->altoCabecera,
              t->altoFila, t->altoSeparador);
        trozo(fichero, "%hu, ", (unsigned short)t->numPies);
        for (uint16_t p = 0; p < t->numPies; p++)
            trozo(fichero, "%6.3lf, ", t->altoPie[p]);
        trozo(fichero, "%6.3lf", t->altoCierre);
        fin_linea(fichero);
        const char *rutas[] = {t->cabecera, t->separador, t->cierre};
        for (const char *r : rutas) {
            fputs(r, fichero);
            fin_linea(fichero);
        }
        for (uint16_t p = 0; p < t->numPies; p++) {
            fputs(t->pie[p], fichero);
            fin_linea(fichero);
        }
    }
    s_numTablas += n;
    return bien(fichero);
}

// Frees what the record holds, not the record itself, and leaves it empty so that it can be filled
// or freed again.
void tpl_libera_tablas(lista_tablas_t *lista)
{
    if (lista == NULL)
        return;
    for (int32_t i = 0; lista->tabla != NULL && i < lista->numero; i++) {
        tabla_medicion_t *t = &lista->tabla[i];
        cad_libera(t->cabecera);
        cad_libera(t->separador);
        cad_libera(t->cierre);
        if (t->numPies > 0) {
            ASERTO_TEXTO(t->pie != NULL, "lista->tabla[i].pie != NULL");
        } else {
            ASERTO_TEXTO(t->pie == NULL, "lista->tabla[i].pie == NULL");
        }
        if (t->pie != NULL) {
            // numPies decides how many foot texts are freed, so it must still match the array that
            // was allocated.
            for (uint16_t p = 0; p < t->numPies; p++)
                cad_libera(t->pie[p]);
            mem_free(t->pie);
        }
        if (t->altoPie != NULL)
            mem_free(t->altoPie);
    }
    if (lista->tabla != NULL)
        mem_free(lista->tabla);
    lista->tabla = NULL;
    lista->numero = 0;
}

BOOL tpl_graba_familia(FILE *fichero, int32_t k, const cajetin_plano_t *cajetin, lista_tablas_t *lista,
                       int32_t *tablasAnteriores)
{
    // No line end here: the title block continues the same line. Family 3 without title block or
    // tables gives "3, 0., 0., <VACIO>" and then "0".
    trozo(fichero, "%d, ", (int)k);
    BOOL ok = tpl_graba_cajetin(fichero, cajetin);
    if (lista != NULL && lista->numero > 0) {
        ASERTO_PUNTERO(tablasAnteriores);
        // The call stands left of && so that the tables are written even when the title-block line
        // failed.
        ok = tpl_graba_tablas(fichero, lista, tablasAnteriores) && ok;
        // This writer takes over the tables: they are freed whether or not they could be written,
        // so the caller must not use them after the call. An empty list takes the other branch,
        // which also leaves tablasAnteriores unset.
        tpl_libera_tablas(lista);
    } else {
        trozo(fichero, "0");
        fin_linea(fichero);
    }
    return ok && bien(fichero);
}

int32_t tpl_num_tablas(void) { return s_numTablas; }

/* ---------------------------------------------------------------- drawings */

BOOL tpl_graba_dibujo(FILE *fichero, int16_t continuacion, int32_t n, const char *nombre, BOOL ordenFijo)
{
    if (!cabe(nombre, TPL_MAX_NOMBRE_DIBUJO, "el nombre del dibujo"))
        return FALSO;
    // Only a drawing that is not a continuation gets the leading "1" and the closing order flag.
    // With n 7 and the name P, the lines are 1, 7, P, 0 for a first drawing in free order, but
    // just 7, P for a continuation.
    if (continuacion == 0) {
        trozo(fichero, "1");
        fin_linea(fichero);
    }
    trozo(fichero, "%d", (int)n);
    fin_linea(fichero);
    fputs(nombre, fichero);
    fin_linea(fichero);
    if (continuacion == 0) {
        trozo(fichero, ordenFijo ? "1" : "0");
        fin_linea(fichero);
    }
    return bien(fichero);
}

BOOL tpl_graba_datos_dibujo(FILE *fichero, int32_t filas, int32_t indiceTabla, double altura, uint16_t numPies,
                            const uint16_t *pies, const char *nombre)
{
    // Without rows the count alone is the whole entry, and nombre and pies are not looked at, so
    // they may be NULL.
    if (filas < 1) {
        trozo(fichero, "%d", (int)filas);
        fin_linea(fichero);
        return bien(fichero);
    }
    ASERTO_PUNTERO(nombre);
    if (!cabe(nombre, TPL_MAX_RUTA_TABLA, "la ruta del bloque de filas"))
        return FALSO;
    if (numPies > 0 && pies == NULL) {
        ASERTO_PUNTERO(pies);
        return FALSO;
    }
    // The height goes out times 100: 12 rows of table 2 with altura 0.006 give "12, 2, 0.600000".
    trozo(fichero, "%d, %d, %lf", (int)filas, (int)indiceTabla, altura * 100.);
    fin_linea(fichero);
    trozo(fichero, "1");
    fin_linea(fichero);
    trozo(fichero, "0");
    fin_linea(fichero);
    trozo(fichero, "%hu", (unsigned short)numPies);
    fin_linea(fichero);
    for (uint16_t p = 0; p < numPies; p++) {
        trozo(fichero, "%hu", (unsigned short)pies[p]);
        fin_linea(fichero);
    }
    fputs(nombre, fichero);
    fin_linea(fichero);
    return bien(fichero);
}

static void punto(FILE *f, double x, double y)
{
    trozo(f, "%lf, %lf", x, y);
    fin_linea(f);
}

BOOL tpl_graba_contorno(FILE *fichero, const vplan_contorno_t *contorno, BOOL esRectangulo)
{
    ASERTO_PUNTERO(contorno);
    if (contorno == NULL)
        return FALSO;
    // The rectangle comes from the limits alone, without using the vertices, and runs
    // counter-clockwise from the lower left corner. Coordinates are divided by 100 here, whereas
    // tpl_graba_rectangulo multiplies by 100, so the two do not take the same unit.
    if (esRectangulo) {
        trozo(fichero, "4");
        fin_linea(fichero);
        punto(fichero, contorno->xmin / 100., contorno->ymin / 100.);
        punto(fichero, contorno->xmax / 100., contorno->ymin / 100.);
        punto(fichero, contorno->xmax / 100., contorno->ymax / 100.);
        punto(fichero, contorno->xmin / 100., contorno->ymax / 100.);
        return bien(fichero);
    }
    // A contour without vertices is written as a count of 0 with no points after it.
    int32_t n = contorno->vertice != NULL && contorno->numVertices > 0 ? contorno->numVertices : 0;
    trozo(fichero, "%d", (int)n);
    fin_linea(fichero);
    for (int32_t i = 0; i < n; i++)
        punto(fichero, contorno->vertice[i].x / 100., contorno->vertice[i].y / 100.);
    return bien(fichero);
}

BOOL tpl_graba_rectangulo(FILE *fichero, double ancho, double alto)
{
    // Same layout as a four-point contour, with the lower left corner at the origin: 0.5 by 0.3
    // gives the corners 0,0, 50,0, 50,30 and 0,30.
    trozo(fichero, "4");
    fin_linea(fichero);
    trozo(fichero, "0., 0.");
    fin_linea(fichero);
    trozo(fichero, "%lf, 0.", ancho * 100.);
    fin_linea(fichero);
    trozo(fichero, "%lf, %lf", ancho * 100., alto * 100.);
    fin_linea(fichero);
    trozo(fichero, "0., %lf", alto * 100.);
    fin_linea(fichero);
    return bien(fichero);
}

BOOL tpl_graba_rejilla(FILE *fichero, const char *nombre, int32_t r, int32_t c, const double *filas,
                       const double *columnas)
{
    // Tested before the first write, so a refused grid leaves no partial entry in the list.
    if (r < 0 || c < 0 || filas == NULL || columnas == NULL) {
        ASERTO(r >= 0 && c >= 0 && filas != NULL && columnas != NULL);
        return FALSO;
    }
    if (!cabe(nombre, TPL_MAX_RUTA_TABLA, "el nombre de la rejilla"))
        return FALSO;
    trozo(fichero, "2");
    fin_linea(fichero);
    fputs(nombre, fichero);
    fin_linea(fichero);
    trozo(fichero, "%d, %d", (int)r, (int)c);
    fin_linea(fichero);
    // filas must hold r + 2 values and columnas c + 2, or the loops read past their ends: r = 1
    // writes three values. The comma goes between values, never after the last.
    for (int32_t i = 0; i < r + 2; i++)
        trozo(fichero, i + 1 < r + 2 ? "%lf, " : "%lf", filas[i] * 100.);
    fin_linea(fichero);
    for (int32_t j = 0; j < c + 2; j++)
        trozo(fichero, j + 1 < c + 2 ? "%lf, " : "%lf", columnas[j] * 100.);
    fin_linea(fichero);
    return bien(fichero);
}
