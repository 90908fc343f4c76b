// velkgen.cpp - the general job data of the slab hand-over (velkgen.h).
#define MODULO_FUENTE "velkgen (DORVALE)"

#include "velkgen.h"

#include <cstring>

#include "lcrechazo.h"
#include "obcmbtab.h"
#include "velktxt.h"

// Takes the first line of the job file into d->primera without its line end. A file with no line
// at all is rejected, while a blank first line is accepted as an empty text.
static void lee_primera(FILE *f, DatosObra *d)
{
    char linea[TAM_BUFFER];
    lc_marca_item();
    if (!txt_lee_linea(f, linea, sizeof linea)) lc_rechaza(LC_RECHAZO_FICHERO, "PRULOS.TMP est\xA0 vac\xA1o");
    // Stops at the first CR or LF, so both kinds of line end are cut off.
    size_t n = strcspn(linea, "\r\n");
    linea[n] = '\0';
    if (n > 8) lc_rechaza(LC_RECHAZO_FICHERO, "La primera l\xA1nea tiene %zu caracteres, m\xA0s de 8", n);
    // Copies the closing zero too: 8 characters take 9 bytes. The length check above must
    // therefore end the read when it fails, as nothing here limits the copy again.
    memcpy(d->primera, linea, n + 1);
}

// Reads a number that has a line to itself, marking the item first, as the hypothesis loop does
// for each of its lines.
static uint16_t lee_ushort_ln(FILE *f)
{
    lc_marca_item();
    return txt_lee_ushort_ln(f);
}

// One real hypothesis into its kind's list; the announced count bounds them.
static void anyade(std::vector<uint16_t> (&ind)[GEN_NUM_TIPOS], std::vector<double> (&coef)[GEN_NUM_TIPOS],
                   DatosObra *d, uint16_t tipo, uint16_t i, double c, uint32_t *reales)
{
    // Tested before adding, so the lists never outgrow the announced count. Too few entries can
    // only be noticed after the loop.
    if (*reales >= d->numHipotesisRealEstaticas)
        lc_rechaza(LC_RECHAZO_FICHERO, "Hay m\xA0s hip\xA2tesis reales que las %u anunciadas (hip\xA2tesis %u)",
                   d->numHipotesisRealEstaticas, i + 1);
    // tipo counts from 1 and must already be checked, since it indexes the lists directly. Index
    // and coefficient are pushed together, so equal positions in both lists describe the same real
    // hypothesis; i stays counted from 0.
    ind[tipo - 1].push_back(i);
    coef[tipo - 1].push_back(c);
    d->numTipos[tipo - 1]++;
    (*reales)++;
}

// Reads the values in the fixed order of the file, checking each count before it is used. A
// non-null tipos_hip receives one letter per front hypothesis and also means that the last
// optional value is not read.
void gen_lee_datos_obra(FILE *f, DatosObra *d, std::vector<char> *tipos_hip, int32_t idioma)
{
    // The lists are filled by appending at the end, so a reused d must start empty.
    d->indiceH.clear();
    d->coefH.clear();
    lee_primera(f, d);
    d->idioma = lee_ushort_ln(f);
    if ((int32_t)d->idioma != idioma)
        lc_rechaza(LC_RECHAZO_FICHERO, "El idioma de PRULOS.TMP (%u) no es el de la configuraci\xA2n (%d)", d->idioma,
                   (int)idioma);
    d->numHipotesisFrontEstaticas = lee_ushort_ln(f);
    if (d->numHipotesisFrontEstaticas == 0) lc_rechaza(LC_RECHAZO_FICHERO, "No hay hip\xA2tesis est\xA0ticas");
    d->numModos = lee_ushort_ln(f);
    // Static hypotheses and modes share one limit, so their sum is tested and not each alone.
    if ((uint32_t)d->numHipotesisFrontEstaticas + d->numModos > NUM_MAX_HIP_FRONT_TOTAL)
        lc_rechaza(LC_RECHAZO_FICHERO, "%u hip\xA2tesis est\xA0ticas y %u modos superan las %d del c\xA0lculo",
                   d->numHipotesisFrontEstaticas, d->numModos, NUM_MAX_HIP_FRONT_TOTAL);
    d->numHipotesisRealEstaticas = lee_ushort_ln(f);
    d->numDireccionesDinamicas = lee_ushort_ln(f);
    d->numHipotesisDinamDireccion = lee_ushort_ln(f);
    // anyade counts up from here, and the totals later tell where each type's block ends in the
    // joined lists.
    memset(d->numTipos, 0, sizeof d->numTipos);

    std::vector<uint16_t> ind[GEN_NUM_TIPOS];
    std::vector<double> coef[GEN_NUM_TIPOS];
    uint32_t reales = 0;
    if (tipos_hip != NULL) tipos_hip->assign(d->numHipotesisFrontEstaticas, 'S');
    for (uint16_t i = 0; i < d->numHipotesisFrontEstaticas; i++) {
        lc_marca_item();
        uint16_t t = txt_lee_ushort(f);
        if (t < 1 || t > 5) lc_rechaza(LC_RECHAZO_FICHERO, "La hip\xA2tesis %u es de tipo %u (de 1 a 5)", i + 1, t);
        // Types 3 and 4 keep their own digit; 1, 2 and 5 all become 'S'.
        if (tipos_hip != NULL) (*tipos_hip)[i] = t == 3 ? '3' : t == 4 ? '4' : 'S';
        if (t == 4 && d->numModos != 0)
            lc_rechaza(LC_RECHAZO_FICHERO, "La hip\xA2tesis %u es de tipo 4 en una obra con %u modos", i + 1, d->numModos);
        if (t == 3) {
            double mas = txt_lee_double(f);
            double menos = txt_lee_double(f);
            // Written as negated ranges so that a NaN, which fails every comparison, is rejected
            // too. 0 is allowed for one of the two, 10.5 for neither.
            if (!(mas >= 0. && mas < 10.5) || !(menos >= 0. && menos < 10.5) || !(mas + menos > 0.))
                lc_rechaza(LC_RECHAZO_FICHERO, "Coeficientes %g y %g de la hip\xA2tesis %u (de 0 a 10.5, suma > 0)", mas,
                           menos, i + 1);
            // A type 3 hypothesis gives one or two real ones with the same index. 1.5 and 0.5 give
            // +1.5 and -0.5; 0 and 2 give only -2; 1 and 0 give only +1.
            if (mas == 0.) {
                anyade(ind, coef, d, t, i, -menos, &reales);
            } else {
                anyade(ind, coef, d, t, i, mas, &reales);
                if (menos != 0.) anyade(ind, coef, d, t, i, -menos, &reales);
            }
        } else {
            anyade(ind, coef, d, t, i, 1.0, &reales);
        }
        txt_salta_linea(f);
    }
    if (reales != d->numHipotesisRealEstaticas)
        lc_rechaza(LC_RECHAZO_FICHERO, "Hay %u hip\xA2tesis reales y se anuncian %u", reales,
                   d->numHipotesisRealEstaticas);
    // Joins the lists by type, keeping file order within each. Hypotheses of types 1, 3 (1.5 and
    // 0.5) and 1 give indices 0, 2, 1, 1 with coefficients 1, 1, 1.5, -0.5, and numTipos begins 2,
    // 0, 2.
    for (int k = 0; k < GEN_NUM_TIPOS; k++) {
        d->indiceH.insert(d->indiceH.end(), ind[k].begin(), ind[k].end());
        d->coefH.insert(d->coefH.end(), coef[k].begin(), coef[k].end());
    }
    // Modes and dynamic data go together: without modes both dynamic counts must be 0, with modes
    // neither may be. Modes also exclude type 5, as they exclude type 4 inside the loop.
    if (d->numModos == 0) {
        if (d->numDireccionesDinamicas != 0 || d->numHipotesisDinamDireccion != 0)
            lc_rechaza(LC_RECHAZO_FICHERO, "Sin modos hay %u direcciones y %u hip\xA2tesis por direcci\xA2n",
                       d->numDireccionesDinamicas, d->numHipotesisDinamDireccion);
    } else if (d->numDireccionesDinamicas == 0 || d->numHipotesisDinamDireccion == 0 || d->numTipos[4] != 0) {
        lc_rechaza(LC_RECHAZO_FICHERO, "Con %u modos: %u direcciones, %u hip\xA2tesis por direcci\xA2n, %u de tipo 5",
                   d->numModos, d->numDireccionesDinamicas, d->numHipotesisDinamDireccion, d->numTipos[4]);
    }
    d->valor1 = lee_ushort_ln(f);
    d->norma = lee_ushort_ln(f);
    d->valor2 = lee_ushort_ln(f);
    // 0xFFFF remains when the caller asked for the type letters, because the line is then left
    // unread.
    d->valorOpcional = 0xFFFF;
    if (tipos_hip == NULL) d->valorOpcional = lee_ushort_ln(f);
}
