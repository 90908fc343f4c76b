// combinac.cpp - the combination module (see combinac.h): the one handle
// of the program and its two callbacks.
#define MODULO_FUENTE "combinac (COMBS)"
#include "combinac.h"

#include <cstdlib>
#include <cstring>

#include "combbase.h"
#include "mcbeditor.h"
#include "mcblista.h"
#include "veassert.h"

// Holds the program's single combination handle and forwards the public calls to it, converting
// groups, hypotheses and simple combinations from 1-based numbers to the 0-based ones of cbs_t.
// cmb_Abre comes first, then cmb_Lee loads a set's file and applies the chosen groups; later
// queries answer from that state until cmb_Cierra drops the handle. Compound combinations and
// their hypotheses are already 0-based and pass through unchanged.
static cbs_t *s_cbs = NULL;
static cmb_aviso_t s_con_grupos = NULL, s_sin_grupos = NULL;

void cmb_Abre(cmb_aviso_t con_grupos, cmb_aviso_t sin_grupos, const signed char usos[MCA_TAMTIPOSUSO],
              int32_t normaHorm, int32_t normaAcLam, int32_t normaAcCon)
{
    // Frees the handle of an earlier cmb_Abre, which would otherwise be lost when s_cbs is
    // overwritten.
    cmb_Cierra();
    s_con_grupos = con_grupos;
    s_sin_grupos = sin_grupos;
    s_cbs = cbs_Crea(usos, normaHorm, normaAcLam, normaAcCon);
}

int32_t cmb_Lee(const int16_t *nhpstipo, const uint16_t *grupos)
{
    ASERTO(nhpstipo != NULL || grupos != NULL);
    ASERTO_PUNTERO(s_cbs);
    if (s_cbs == NULL) return 0;
    if (nhpstipo != NULL) {
        signed char clave[MCA_TAMTIPOSHP];
        // nhpstipo supplies MCA_NTIPOSHP counts while the key has MCA_TAMTIPOSHP entries, so
        // whatever lies past them must be 0. Each count has to fit in a signed char.
        memset(clave, 0, sizeof clave);
        for (int t = 0; t < MCA_NTIPOSHP; t++) clave[t] = (signed char)nhpstipo[t];
        cbs_LeeFichero(s_cbs, clave);
    } else {
        cbs_LeeFichero(s_cbs, NULL);
    }
    if (grupos != NULL) {
        int32_t elegidos[MCA_TAMTIPOSUSO];
        // Group 3 becomes index 2, and 0, no group, becomes -1.
        for (int u = 0; u < MCA_TAMTIPOSUSO; u++) elegidos[u] = (int32_t)grupos[u] - 1;
        cbs_SetGrupos(s_cbs, elegidos);
    }
    int32_t total = 0;
    for (int u = 0; u < MCA_TAMTIPOSUSO; u++) total += cmb_GetNGrupos(u);
    // The notices come after the groups are applied, so a callback can already query the new
    // state. At most one runs, since total is fixed before either test.
    if (total > 0 && s_con_grupos != NULL) s_con_grupos();
    if (total == 0 && s_sin_grupos != NULL) s_sin_grupos();
    return cmb_GetNCombsTotal();
}

void cmb_Cierra(void)
{
    cbs_Libera(s_cbs);
    s_cbs = NULL;
}

BOOL cmb_Abierto(void) { return s_cbs != NULL ? CIERTO : FALSO; }

int32_t cmb_GetNGrupos(int uso) { return s_cbs != NULL ? cbs_GetNGrupos(s_cbs, uso) : 0; }

int cmb_GetNombreGrupo(int uso, int32_t grupo, int32_t longitud, char *buffer)
{
    cbs_GetNombreGrupo(s_cbs, uso, grupo - 1, longitud, buffer);
    return 1;
}

int32_t cmb_GetGrupo(int uso)
{
    if (s_cbs == NULL) return 0;
    return cbs_GetGrupo(s_cbs, uso) + 1;
}

int32_t cmb_GetNCombs(int uso) { return cbs_GetNCombs(s_cbs, uso); }

int32_t cmb_GetNCombsTotal(void)
{
    int32_t total = 0;
    // The NULL test sits in the loop condition, so a closed module totals 0.
    for (int u = 0; s_cbs != NULL && u < MCA_TAMTIPOSUSO; u++)
        if (cbs_HayCombs(s_cbs, u)) total += cbs_GetNCombs(s_cbs, u);
    return total;
}

int cmb_GetCoef(int uso, int32_t hipotesis, int32_t combinacion, double *valor)
{
    ASERTO_PUNTERO(valor);
    // The argument order turns round here: hypothesis 2 of combination 5 is asked for as
    // combination 4, hypothesis 1.
    const double v = cbs_GetCoef(s_cbs, uso, combinacion - 1, hipotesis - 1);
    if (valor != NULL) *valor = v;
    return 1;
}

int32_t cmb_GetNCombsCom(int uso) { return cbs_GetNCombsCom(s_cbs, uso); }
BOOL cmb_HayCombsCom(int uso) { return s_cbs != NULL ? cbs_HayCombsCom(s_cbs, uso) : FALSO; }
void cmb_GetNombreComb(int uso, int32_t j, int32_t longitud, char *buffer)
{
    cbs_GetNombreComb(s_cbs, uso, j, longitud, buffer);
}
double cmb_GetCoefCom1(int uso, int32_t j, int32_t h) { return cbs_GetCoefCom1(s_cbs, uso, j, h); }
double cmb_GetCoefCom2(int uso, int32_t j, int32_t h) { return cbs_GetCoefCom2(s_cbs, uso, j, h); }
int32_t cmb_GetNHps(void) { return cbs_GetNHps(s_cbs); }
int32_t cmb_GetNHpsDeTipo(int32_t t) { return cbs_GetNHpsDeTipo(s_cbs, t); }

int16_t cmb_EditaGrupos(const int16_t flags[11])
{
    ASERTO_PUNTERO(s_cbs);
    if (s_cbs == NULL) return 0;
    const BOOL todas = getenv("TODASCOMB") != NULL ? CIERTO : FALSO;
    BOOL f[11];
    for (int k = 0; k < 11; k++) f[k] = todas || flags[k] == 1 ? CIERTO : FALSO;
    int32_t elegidos[MCA_TAMTIPOSUSO];
    // Read before cbs_CierraFichero, because the use records that hold the choices exist only
    // while a file is open. An inactive use gets 0 as a filler.
    for (int u = 0; u < MCA_TAMTIPOSUSO; u++)
        elegidos[u] = s_cbs->usos[u] != NULL ? cbs_GetGrupo(s_cbs, u) : 0;
    cbs_CierraFichero(s_cbs);
    // f[3] to f[8] go as one array for uses 1 to 6; the other five flags go singly.
    const int16_t r = mcb_Editor(s_cbs->normaHorm, s_cbs->normaAcLam, s_cbs->normaAcCon, mcbl_Imprime, f[0], f[1], f[2],
                                 &f[3], f[9], f[10], s_cbs->clave);
    cbs_LeeFichero(s_cbs, NULL);
    cbs_SetGrupos(s_cbs, elegidos);
    return r;
}
