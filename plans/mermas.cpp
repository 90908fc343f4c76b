// mermas.cpp - the steel waste percentages (mermas.h).
#define MODULO_FUENTE "mermas (PLANOS)"
#include "mermas.h"

#include <cstdio>

#include "velkdir.h"
#include "velkio.h"
#include "velktxt.h"

#define MERMAS_NUM 8

static double s_mermas[MERMAS_NUM];
static bool s_leidas = false;

// How many values a file of that version holds.
static int valores_version(int version)
{
    if (version <= 0) return 2;
    if (version == 1) return 3;
    if (version == 2) return 4;
    if (version == 3) return 7;
    return 8;
}

static void lee(void)
{
    for (double &m : s_mermas) m = MERMAS_DEFECTO;
    s_leidas = true;
    if (!vdir_existe_fichero(MERMAS_FICHERO)) return;
    FILE *f = lc_fopen_si_existe(MERMAS_FICHERO, "rt");
    if (f == NULL) return;
    const int n = valores_version(txt_lee_int_ln(f));
    for (int i = 0; i < n; i++) s_mermas[i] = txt_lee_double_ln(f);
    lc_fclose(f);
}

void mermas_lee(double *pilares, double *forjados, double *vigas, double *zapatas, double *muros,
                double *mensulas_cortas, double *escaleras, double *punzonamiento)
{
    if (!s_leidas) lee();
    double *destino[MERMAS_NUM] = {pilares, forjados, vigas, zapatas, muros, mensulas_cortas, escaleras, punzonamiento};
    for (int i = 0; i < MERMAS_NUM; i++)
        if (destino[i] != NULL) *destino[i] = s_mermas[i];
}

void mermas_olvida(void) { s_leidas = false; }
