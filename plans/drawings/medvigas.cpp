// medvigas.cpp - the beam steel quantities (medvigas.h).
#define MODULO_FUENTE "medvigas (PLANOS)"
#include "medvigas.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "array.h"
#include "datmater.h"
#include "dibcp.h"
#include "medacero.h"
#include "medfilas.h"
#include "medv.h"
#include "mermas.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

// The reading loop stops once the text exceeds this, so memory holds at most one block more; a
// file of exactly this size is accepted.
#define MEDV_MAX_FICHERO (16L * 1024 * 1024)   // far beyond any sheet's bars

// The five steels of a beam series in the table's order: kinds 2, 1, 3, 4, 5.
void aceros_serie(const serie_vigas_t *s, uint16_t a[5])
{
    // The order is also the byte order medv_graba_aceros writes, so changing it changes that
    // record.
    a[0] = s->acero_neg_vigas.indice;
    a[1] = s->acero_pos_vigas.indice;
    a[2] = s->acero_montaje_vigas.indice;
    a[3] = s->acero_alma_vigas.indice;
    a[4] = s->acero_estr_vigas.indice;
}

// Normal and foundation beam series count alike; without a job no steel is used.
BOOL usado_en_vigas(const obra_t *obra, uint16_t indAcero)
{
    return obra != NULL && (medv_se_usa_acero_en_vigas(indAcero, &obra->datosRes.VigasNormales) ||
                            medv_se_usa_acero_en_vigas(indAcero, &obra->datosRes.VigasCimentacion));
}

// The job's series of a steel, or NULL.
const serie_diametros_t *serie_de(const obra_t *obra, uint16_t indAcero)
{
    if (indAcero >= DatMater.numAceros || DatMater.acero == NULL) return NULL;
    const uint16_t s = DatMater.acero[indAcero].serie;
    // The job's own series table goes first; the same number is looked up in the general materials
    // only when the job's table is missing or too short.
    if (obra != NULL && obra->datosRes.serie != NULL && s < obra->datosRes.numSeries) return &obra->datosRes.serie[s];
    if (s < DatMater.numSeries && DatMater.serie != NULL) return &DatMater.serie[s];
    return NULL;
}

// The next field of a line: an integer, FALSO when there is none or it is
// not a whole number.
BOOL campo(const char **p, long *v)
{
    // Commas and blanks are one kind of separator, so "1,,5" reads as 1 and 5 and there is no
    // empty field.
    const char *c = *p;
    while (*c == ' ' || *c == '\t' || *c == ',') c++;
    if (*c == '\0') return FALSO;
    char *fin = NULL;
    // strtol reports an overflow only through errno and does not clear it, so an old value would
    // refuse a good number.
    errno = 0;
    const long n = strtol(c, &fin, 10);
    // The number has to end at a separator or the end of the line: "12.5" stops at the dot and is
    // refused. On refusal neither *p nor *v changes.
    if (fin == c || errno != 0 || (*fin != '\0' && *fin != ' ' && *fin != '\t' && *fin != ',')) return FALSO;
    *v = n;
    *p = fin;
    return CIERTO;
}

}   // namespace

/* ---------------------------------------------------------------- reading */

BOOL medv_ruta_medicion(const char *rutaFpl, char *ruta)
{
    // The result is empty whenever the answer is FALSO. The caller's buffer has to hold
    // VELK_MAX_PATH characters.
    ruta[0] = '\0';
    if (rutaFpl == NULL) return FALSO;
    const char *punto = strrchr(rutaFpl, '.');
    const char *barra = strrchr(rutaFpl, '/');
    const char *barra2 = strrchr(rutaFpl, '\\');
    if (barra2 > barra) barra = barra2;
    // A dot before the last separator belongs to a folder name, not to an extension. Only the
    // first letter of the extension is tested and replaced, keeping its case: "a/V1.FPL" becomes
    // "a/V1.MPL" and "a/v1.fpl" becomes "a/v1.mpl".
    if (punto == NULL || (barra != NULL && punto < barra) || (punto[1] != 'F' && punto[1] != 'f') ||
        strlen(rutaFpl) >= VELK_MAX_PATH)
        return FALSO;
    strcpy(ruta, rutaFpl);
    ruta[punto - rutaFpl + 1] = punto[1] == 'F' ? 'M' : 'm';
    return CIERTO;
}

// Answers the number of bars, -1 for a file refused (said here) or -2 for no file to read (left
// for the caller to say). It is all or nothing: bars collect in a vector and reach *entradas only
// if the whole file is good. The caller releases the block with mem_free.
int32_t medv_lee_fichero_medicion(const char *ruta, obra_t *obra, entrada_barra_t **entradas)
{
    *entradas = NULL;
    if (ruta == NULL || !vdir_existe_fichero(ruta)) return -2;
    FILE *f = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);
    if (f == NULL) return -2;
    std::string texto;
    char bloque[4096];
    size_t n;
    while ((n = fread(bloque, 1, sizeof bloque, f)) > 0 && (long)texto.size() <= MEDV_MAX_FICHERO)
        texto.append(bloque, n);
    lc_fclose(f);
    std::vector<entrada_barra_t> e;
    int32_t linea = 0;
    const char *motivo = NULL;
    BOOL fin = FALSO;
    size_t pos = 0;
    if ((long)texto.size() > MEDV_MAX_FICHERO) motivo = "fichero demasiado largo";
    while (motivo == NULL && !fin && pos < texto.size()) {
        size_t k = texto.find('\n', pos);
        // A last line without a line break still counts as a line.
        if (k == std::string::npos) k = texto.size();
        std::string l = texto.substr(pos, k - pos);
        pos = k + 1;
        linea++;
        // The carriage return goes first, then a closing 0x1A, so a line holding only that
        // character ends up blank.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty() && l.back() == '\x1A') l.pop_back();
        if (l.find_first_not_of(" \t,") == std::string::npos) continue;   // a blank line
        const char *p = l.c_str();
        long v[7];
        if (!campo(&p, &v[0])) {
            motivo = "el tipo no es un n\xA3mero";
            break;
        }
        // Whatever follows the -1, on its line or below it, is not read.
        if (v[0] == -1) {
            fin = CIERTO;
            break;
        }
        int i = 1;
        // Stops at the first field missing or malformed, so i reaches 7 only with all seven read;
        // further fields on the line are ignored.
        for (; i < 7 && campo(&p, &v[i]); i++) {}
        if (i < 7) motivo = "faltan datos en la l\xA1nea";
        else if (v[0] != 0 && v[0] != 1) motivo = "tipo de barra distinto de 0 y 1";
        else {
            // Has to come before the casts to uint16_t below, where 65536 would turn into 0.
            for (int j = 1; j < 7 && motivo == NULL; j++)
                if (v[j] < 0 || v[j] > 65535) motivo = "n\xA3mero o longitud fuera de 0..65535";
        }
        if (motivo != NULL) break;
        if (v[0] == 1 && (v[3] != 0 || v[5] != 0)) motivo = "patillas en una barra de tipo 1";
        else if (v[6] >= DatMater.numAceros) motivo = "acero que no est\xA0 en los materiales";
        else if (!usado_en_vigas(obra, (uint16_t)v[6])) motivo = "acero que no usa ninguna serie de vigas";
        else {
            const serie_diametros_t *s = serie_de(obra, (uint16_t)v[6]);
            if (s == NULL || v[1] >= s->numDiams) motivo = "di\xA0metro fuera de la serie de su acero";
        }
        if (motivo != NULL) break;
        // The line "0 3 4 15 500 20 2" gives diameter 3 of steel 2, 4 bars, p1 = 15, lrecta = 500
        // and p2 = 20. A line of type 1 carries MEDV_SIN_PATILLA in p1 instead, which keeps it
        // apart from a type 0 bar with p1 = 0.
        entrada_barra_t b = {};
        b.indDiam = (uint16_t)v[1];
        b.numBarras = (uint16_t)v[2];
        b.p1 = v[0] == 1 ? (uint16_t)MEDV_SIN_PATILLA : (uint16_t)v[3];
        b.lrecta = (uint16_t)v[4];
        b.p2 = v[0] == 1 ? 0 : (uint16_t)v[5];
        b.indAcero = (uint16_t)v[6];
        b.longitudVariable = 0;
        e.push_back(b);
    }
    // The closing -1 shows that the file was written to its end; without it even well-formed bars
    // are refused.
    if (motivo == NULL && !fin) motivo = "falta la l\xA1nea final -1";
    if (motivo == NULL && e.empty()) motivo = "no tiene barras";
    if (motivo != NULL) {
        aviso_interno("Medici\xA2n de vigas %.200s, l\xA1nea %d: %s; sus barras no entran en la medici\xA2n", FALSO, ruta,
                      (int)linea, motivo);
        return -1;
    }
    *entradas = static_cast<entrada_barra_t *>(mem_malloc(e.size() * sizeof(entrada_barra_t)));
    memcpy(*entradas, e.data(), e.size() * sizeof(entrada_barra_t));
    return (int32_t)e.size();
}

// Goes from the sheet's numbers to the drawing name, from there to the drawing file's path and its
// quantities file, and reads that. A missing file is said and answers 0, so a negative answer
// means the sheet could not be named or its file was refused.
int32_t medv_lee_medicion_vigas(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t grupo,
                                int32_t numero1, int32_t numero2, entrada_barra_t **entradas)
{
    *entradas = NULL;
    char nombre[DIBCP_MAX_NOMBRE];
    // In the order of the name's fields, not of the parameters: numero2 = 1, grupo = 2 and numero1
    // = 5 fill the pattern as V0102005.
    const int32_t numeros[3] = {numero2, grupo, numero1};
    if (!dibcp_nombre_dibujo(nombre, sizeof nombre, "V%02d%02d%03d", NULL, numeros, 3)) {
        aviso_interno("La hoja de vigas %d del grupo %d no tiene nombre de dibujo: sin medici\xA2n", FALSO, (int)numero1,
                      (int)grupo);
        return -1;
    }
    char fpl[VELK_MAX_PATH] = "", ruta[VELK_MAX_PATH] = "";
    pil_nombre_fichero_fpl(dirBase, nombreObra, nombre, obra, fpl);
    if (!medv_ruta_medicion(fpl, ruta)) {
        aviso_interno("La hoja de vigas %s no tiene fichero de dibujo: sin medici\xA2n", FALSO, nombre);
        return -1;
    }
    const int32_t n = medv_lee_fichero_medicion(ruta, obra, entradas);
    if (n == -2) {
        // Group 0 takes the foundation's name; the others count from 1, so group 3 is grupo[2]. A
        // name not found is left empty in the message.
        const char *g = obra == NULL ? "" : grupo == 0 ? (obra->nombreCim != NULL ? obra->nombreCim : "")
                        : grupo <= obra->numGrupos && obra->grupo != NULL && obra->grupo[grupo - 1].nombreGrupo != NULL
                            ? obra->grupo[grupo - 1].nombreGrupo
                            : "";
        aviso_interno("#989#", CIERTO, (int)numero1, g);
        return 0;
    }
    return n;
}

/* ---------------------------------------------------------------- accumulation and weight */

void medv_acumula_entradas(const entrada_barra_t *entradas, int32_t numEntradas, int32_t porticosIguales,
                           medicion_aceros_t *m)
{
    if (m == NULL || entradas == NULL || numEntradas <= 0) return;
    if (porticosIguales < 1) {
        aviso_interno("Medici\xA2n de vigas con %d p\xA2rticos iguales: no se suma", FALSO, (int)porticosIguales);
        return;
    }
    for (int32_t i = 0; i < numEntradas; i++) {
        const entrada_barra_t &e = entradas[i];
        char motivo[160];
        if (!medv_entrada_valida(&e, motivo, sizeof motivo)) continue;   // checked by the reader
        // Turns the position within the steel's series into the diameter number shared by all
        // series, so equal diameters of different steels add up in the same row of m.
        const uint16_t abs = DatMater.serie[DatMater.acero[e.indAcero].serie].diam[e.indDiam].indDiamAbs;
        if (abs >= m->numDiams || e.indAcero >= m->numAceros || m->aceros == NULL) continue;
        m->aceros[abs].usado = 1;
        // For a bar length of 530, 4 bars and 3 equal frames this adds 530 * 4 / 100 * 3 = 63.6.
        // The cast comes first so that the product is not worked out in integers.
        m->aceros[abs].longitud[e.indAcero] +=
            (double)medv_longitud_barra(&e) * e.numBarras / 100. * porticosIguales;
    }
}

// m changes only when bars were read; the answer is the reader's own, so a caller can tell no bars
// (0) from a refused sheet (-1).
int32_t medv_suma_medicion_vigas(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t grupo,
                                 int32_t numero1, int32_t porticosIguales, int32_t numero2, medicion_aceros_t *m)
{
    entrada_barra_t *e = NULL;
    const int32_t n = medv_lee_medicion_vigas(dirBase, nombreObra, obra, grupo, numero1, numero2, &e);
    if (n > 0) medv_acumula_entradas(e, n, porticosIguales, m);
    if (e != NULL) mem_free(e);
    return n;
}

double medv_peso_total_vigas(int32_t numEntradas, const entrada_barra_t *entradas, obra_t *obra, BOOL cimentacion)
{
    if (numEntradas <= 0 || entradas == NULL) return 0.;
    double vigas = 0., zapatas = 0.;
    // Only the beam and footing values are asked for; cimentacion picks which one goes into the
    // weights.
    mermas_lee(NULL, NULL, &vigas, &zapatas, NULL, NULL, NULL, NULL);
    // The count is passed on as 16 bits, so of a longer list only the first 65535 bars are
    // weighed.
    const uint16_t n = numEntradas > UINT16_MAX ? UINT16_MAX : (uint16_t)numEntradas;
    double *p = medv_pesos_por_diametro(n, entradas, obra, 7.85, cimentacion ? zapatas : vigas,
                                        medv_diametro);
    if (p == NULL) return 0.;
    double total = 0.;
    // Adds up the row that follows the numDiamsAbs diameter rows, each numAcerosDif wide: with 10
    // diameters and 3 steels, elements 30, 31 and 32.
    for (int32_t i = 0; i < DatMater.numAcerosDif; i++) total += p[DatMater.numDiamsAbs * DatMater.numAcerosDif + i];
    mem_free(p);
    return total;
}

/* ---------------------------------------------------------------- slots */

const void *medv_diametro(obra_t *obra, const void *barra)
{
    // Handed to medv_pesos_por_diametro as a callback, hence the untyped pointer: barra has to be
    // an entrada_barra_t. The answer points into a series table and is not to be freed.
    const entrada_barra_t *e = static_cast<const entrada_barra_t *>(barra);
    if (e == NULL) return NULL;
    const serie_diametros_t *s = serie_de(obra, e->indAcero);
    if (s == NULL || s->diam == NULL || e->indDiam >= s->numDiams) {
        aviso_interno("Barra de vigas de acero %u y di\xA0metro %u fuera de las series de la obra", FALSO,
                      (unsigned)e->indAcero, (unsigned)e->indDiam);
        return NULL;
    }
    return &s->diam[e->indDiam];
}

BOOL medv_se_usa_acero_en_vigas(uint16_t indAcero, const lista_series_vigas_t *series)
{
    for (uint16_t i = 0; series != NULL && series->serie != NULL && i < series->numSeries; i++) {
        uint16_t a[5];
        aceros_serie(&series->serie[i], a);
        for (uint16_t x : a)
            if (x == indAcero) return CIERTO;
    }
    return FALSO;
}

void medv_existen_aceros_obra(void *columnas, obra_t *obra, int16_t vigas, int16_t pilares, int16_t plantas,
                              pln_aceros_de_armaduras_predeterminadas_t aceros)
{
    columnas_tabla_t *t = static_cast<columnas_tabla_t *>(columnas);
    if (t == NULL || obra == NULL) return;
    // Steel numbers beyond the materials are dropped here, so the loops below pass whatever the
    // job holds. Several series may name the same steel.
    const auto marca = [&](uint16_t a) {
        if (a < DatMater.numAceros) medv_marca_aceros(t, a);
    };
    if (vigas)
        for (const lista_series_vigas_t *l : {&obra->datosRes.VigasNormales, &obra->datosRes.VigasCimentacion})
            for (uint16_t i = 0; l->serie != NULL && i < l->numSeries; i++) {
                uint16_t a[5];
                aceros_serie(&l->serie[i], a);
                for (uint16_t x : a) marca(x);
            }
    if (pilares) {
        marca(obra->acero_barras_pilares.indice);
        marca(obra->acero_estr_pilares.indice);
    }
    if (plantas) {
        for (const material_t *m : {&obra->acero_inf_losas, &obra->acero_sup_losas, &obra->acero_punzonamiento,
                                    &obra->acero_inf_losas_cimentacion, &obra->acero_sup_losas_cimentacion,
                                    &obra->acero_punzonamiento_cimentacion, &obra->acero_inf_forjados,
                                    &obra->acero_sup_forjados})
            marca(m->indice);
        // Without the callback only the default reinforcement's steels are left out; those marked
        // above stay.
        if (aceros == NULL) {
            aviso_interno("Sin los aceros de las armaduras predeterminadas: no se muestran en la tabla", FALSO);
        } else {
            array_t *a = aceros(obra);
            for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) marca(arr_GetUShort(a, i));
            // The array the callback hands over is released here once its steel numbers are
            // marked.
            if (a != NULL) arr_Destruir(a);
        }
    }
}

// Builds the whole record in memory, so a refused job writes nothing. It holds ten steel bytes
// (five of the normal series, five of the foundation's), the number of steels, and for each steel
// a diameter count followed by seven bytes per diameter.
BOOL medv_graba_aceros(FILE *f, obra_t *obra)
{
    if (f == NULL || obra == NULL) return FALSO;
    const lista_series_vigas_t *n = &obra->datosRes.VigasNormales, *c = &obra->datosRes.VigasCimentacion;
    // The record has no field for a number of series, so exactly one of each kind has to be there.
    if (n->numSeries != 1 || c->numSeries != 1 || n->serie == NULL || c->serie == NULL) {
        aviso_interno("Las series de vigas %s tienen %d entradas y el programa de dibujo de vigas admite una: no se "
                      "le pasan los aceros",
                      FALSO, n->numSeries != 1 ? "normales" : "de cimentaci\xA2n",
                      (int)(n->numSeries != 1 ? n->numSeries : c->numSeries));
        return FALSO;
    }
    std::string b;
    for (const lista_series_vigas_t *l : {n, c}) {
        uint16_t a[5];
        aceros_serie(&l->serie[0], a);
        for (uint16_t x : a) b += (char)(x & 0xFF);
    }
    const uint16_t numAceros = DatMater.numAceros > 255 ? 255 : DatMater.numAceros;
    b += (char)numAceros;
    for (uint16_t i = 0; i < numAceros; i++) {
        const serie_diametros_t *s = usado_en_vigas(obra, i) ? serie_de(obra, i) : NULL;
        if (s == NULL || s->diam == NULL) {
            // A steel without beam use or diameters still takes its count byte, because a steel is
            // known only by its position in the record.
            b += '\0';
            continue;
        }
        const uint16_t nd = s->numDiams > 255 ? 255 : s->numDiams;
        b += (char)nd;
        for (uint16_t d = 0; d < nd; d++) {
            char nombre[8];
            // Padded or cut to exactly six characters: "12" is followed by four blanks. The
            // terminator is not stored.
            snprintf(nombre, sizeof nombre, "%-6.6s", s->diam[d].nombre != NULL ? s->diam[d].nombre : "");
            b.append(nombre, 6);
            // Adding 0.1 lets a value just under a whole number reach it: 11.95 gives 12, while
            // 12.7 also gives 12. The result is then held to 0..255 to fit its byte.
            const double v = std::floor(s->diam[d].diametro_mm + 0.1);
            b += (char)(uint8_t)(v < 0 ? 0 : v > 255 ? 255 : v);
        }
    }
    // The record may contain zero bytes, so its length comes from size(), and a short write
    // answers FALSO.
    return fwrite(b.data(), 1, b.size(), f) == b.size();
}
