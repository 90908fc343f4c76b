// obcarpil.cpp - loads of the columns per load case, and the job kept
// consistent when a load case is deleted.
//
// Mended fault: the box that tells a load case was deleted is the suite's
// own information box, not the system's: a system box on the screen stops
// a recorded session that no event can answer, and a test run did not log
// it with the program's other messages.
#define MODULO_FUENTE "obcarpil (ENTPIL2)"

#include "obcarpil.h"

#include <cstring>

#include "ccepreg.h"
#include "empujter.h"
#include "murobra.h"
#include "obcmb.h"
#include "obramsg.h"
#include "dlginfo.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

#define CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"
#define CATALOGO_UNIDIR "/usr/VELK/BRALDEN/UNIDIR"

// ---------------------------------------------------------------- one column

void obcarpil_suma_cargas_vert(uint16_t num, const carga_vert_pilar_t *cargaVert, uint16_t cce, uint16_t numCCE,
                               double *N, double *Mx, double *My, double *Qx, double *Qy, double *T)
{
    // Indexed directly by the component code, 1 to 6, so slot 0 stays unused.
    double c[7] = {0, 0, 0, 0, 0, 0, 0};
    for (uint16_t i = 0; i < num; i++) {
        const carga_vert_pilar_t *r = &cargaVert[i];
        ASERTO(r->cce < numCCE);
        if (r->cce != cce) continue;
        // This check keeps the code inside c before it is used as an index; a record with another
        // code is reported and left out of the sums.
        if (r->tipo < CARGA_N || r->tipo > CARGA_T) {
            ERROR_INTERNO();
            continue;
        }
        c[r->tipo] += r->valor;
    }
    // The order must follow the CARGA_ codes, since position t receives c[t]. A caller passes NULL
    // for a component it does not want.
    double *salida[7] = {NULL, N, Mx, My, Qx, Qy, T};
    for (int t = 1; t <= 6; t++)
        if (salida[t] != NULL) *salida[t] = c[t];
}

void obcarpil_asigna_carga_vert(uint16_t *num, carga_vert_pilar_t **cargaVert, uint16_t cce, uint16_t numCCE,
                                double valor, int32_t tipo)
{
    ASERTO(cce < numCCE);
    ASERTO(tipo >= CARGA_N && tipo <= CARGA_T);
    int encontrado = -1;
    for (uint16_t i = 0; i < *num; i++) {
        if ((*cargaVert)[i].cce != cce || (*cargaVert)[i].tipo != tipo) continue;
        ASERTO(encontrado < 0);
        // Should two records match, the first one found is the one updated or removed.
        if (encontrado < 0) encontrado = i;
    }
    if (encontrado >= 0) {
        // A nonzero value replaces the stored one rather than adding to it.
        if (valor != 0.0) {
            (*cargaVert)[encontrado].valor = valor;
            return;
        }
        (*cargaVert)[encontrado] = (*cargaVert)[*num - 1];   // the last fills the gap
        (*num)--;
        // An emptied array is freed and its pointer set to NULL, so the next nonzero value starts
        // a new block through mem_realloc.
        if (*num == 0) {
            mem_free(*cargaVert);
            *cargaVert = NULL;
        }
        return;
    }
    // Nothing is stored for a zero without a record, which keeps zero values out of the array. Any
    // other value grows the array by one record at the end.
    if (valor == 0.0) return;
    *cargaVert = (carga_vert_pilar_t *)mem_realloc(*cargaVert, (size_t)(*num + 1) * sizeof(carga_vert_pilar_t));
    (*cargaVert)[*num] = carga_vert_pilar_t{tipo, cce, valor};
    (*num)++;
}

void obcarpil_asigna_cargas_vert(uint16_t *num, carga_vert_pilar_t **cargaVert, uint16_t cce, uint16_t numCCE,
                                 double N, double Mx, double My, double Qx, double Qy, double T)
{
    const double v[6] = {N, Mx, My, Qx, Qy, T};
    // Replaces the whole load of the case: t = 0 to 5 gives codes 1 to 6, and a component passed
    // as 0 loses its record.
    for (int t = 0; t < 6; t++) obcarpil_asigna_carga_vert(num, cargaVert, cce, numCCE, v[t], CARGA_N + t);
}

// The text is a static constant, unlike the direction and form texts below, and must not be freed.
const char *obcarpil_texto_componente(int32_t tipo)
{
    static const char *const nombres[] = {"N", "Mx", "My", "Qx", "Qy", "T"};
    if (tipo < CARGA_N || tipo > CARGA_T) {
        ERROR_INTERNO();
        return "";
    }
    return nombres[tipo - 1];
}

// Builds a token such as "#1353#" for obramsg_texto; the text it returns passes on to the caller.
static char *texto_catalogo(uint16_t n)
{
    char token[16];
    snprintf(token, sizeof token, "#%u#", (unsigned)n);
    return obramsg_texto(token);
}

char *obcarpil_texto_direccion(int32_t direccion)
{
    // The numbers are not consecutive (direction 4 takes 1335), hence a table and not a sum.
    static const uint16_t textos[] = {1331, 1332, 1333, 1335};
    if (direccion < 1 || direccion > 4) {
        ERROR_INTERNO();
        // Falling back to the first direction keeps the table index valid after the error is
        // reported.
        direccion = 1;
    }
    return texto_catalogo(textos[direccion - 1]);
}

char *obcarpil_texto_forma(int32_t forma)
{
    if (forma != CARGA_PUNTUAL && forma != CARGA_UNIFORME) {
        ERROR_INTERNO();
        forma = CARGA_PUNTUAL;
    }
    return texto_catalogo(forma == CARGA_PUNTUAL ? 1353 : 1354);
}

// ---------------------------------------------------------------- load cases

// Removes the records of case cce from an array of records with a cce
// field; higher cases drop by one.  The array keeps its order.
template <typename R> static void borra_cce(uint16_t *num, void **cargas, uint16_t cce)
{
    // Compacts in place: n never passes i, so no unread record is overwritten. Deleting case 1
    // from records of cases 0, 2, 1, 3 leaves 0, 1, 2. The block keeps its size unless no record
    // remains.
    R *r = (R *)*cargas;
    uint16_t n = 0;
    for (uint16_t i = 0; i < *num; i++) {
        if (r[i].cce == cce) continue;
        r[n] = r[i];
        if (r[n].cce > cce) r[n].cce--;
        n++;
    }
    *num = n;
    if (n == 0 && r != NULL) {
        mem_free(r);
        *cargas = NULL;
    }
}

void obcarpil_borra_cce(uint16_t cce, obra_t *obra)
{
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        pilar_t *p = &obra->pilar[i];
        // The template type must match what the untyped pointer holds, as it sets both the record
        // size and the place of cce.
        borra_cce<carga_horz_pilar_t>(&p->numCargasHorz, &p->cargaHorz, cce);
        borra_cce<carga_vert_pilar_t>(&p->numCargasVert, &p->cargaVert, cce);
    }
}

static BOOL usa_cce(const pilar_t *p, uint16_t cce)
{
    const carga_horz_pilar_t *h = (const carga_horz_pilar_t *)p->cargaHorz;
    const carga_vert_pilar_t *v = (const carga_vert_pilar_t *)p->cargaVert;
    for (uint16_t i = 0; i < p->numCargasHorz; i++)
        if (h[i].cce == cce) return CIERTO;
    for (uint16_t i = 0; i < p->numCargasVert; i++)
        if (v[i].cce == cce) return CIERTO;
    return FALSO;
}

// The answer means that deletion may go on, not that the case is used. The question is put once at
// most, at the first column with a load of the case, and its answer decides for all columns.
BOOL obcarpil_cce_usado(uint16_t cce, int naturaleza, obra_t *obra)
{
    for (uint16_t i = 0; i < obra->numPilares; i++)
        if (usa_cce(&obra->pilar[i], cce))
            return cce_pregunta(cce, naturaleza, msg_texto(CATALOGO_ENTORNO, 2158)) != 0 ? CIERTO : FALSO;
    return CIERTO;
}

BOOL obcce_sin_viento(const obra_t *obra) { return obra->viento.viento == VNT_NINGUNO ? CIERTO : FALSO; }

BOOL obcce_se_puede_borrar_cce(uint16_t cce, int naturaleza, BOOL silencioso, obra_t *obra)
{
    ASERTO_PUNTERO(obra->asigCCE);
    ASERTO(obra->asigCCE != NULL && cce < (uint16_t)obra->asigCCE->numCCE);
    // A refusal here or at the next question ends the check, so the information box appears only
    // after both have passed. Nothing is deleted in this function.
    if (!obcarpil_cce_usado(cce, naturaleza, obra)) return FALSO;
    if (!empter_confirma_borrar_CCE(cce, naturaleza, obra->empujes_terreno)) return FALSO;
    if (!silencioso) {
        const char *f = msg_texto(CATALOGO_UNIDIR, 1530);
        char texto[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        // Cases count from 0 inside the program but from 1 on screen: case 0 is shown as 1.
        snprintf(texto, sizeof texto, f != NULL ? f : "", (int)cce + 1);
#pragma GCC diagnostic pop
        // The finished text goes in as an argument, so a percent sign in it is not read as a
        // format.
        di_DlogInfo("%s", texto);
    }
    return CIERTO;
}

void obcce_borra_cce(uint16_t cce, obra_t *obra)
{
    obcarpil_borra_cce(cce, obra);
    // The pressure laws are removed with mur_renumera_empujes and the wall array at hand, so that
    // the walls' indices can follow the laws that remain.
    empter_borra_CCE(cce, obra->empujes_terreno, mur_renumera_empujes, obra->muros);
}

BOOL obcce_sin_sismo_automatico(const obra_t *obra)
{
    // A job without seismic data counts as having no automatic earthquake; the NULL test must come
    // first.
    return obra->sismo == NULL || !sismocal_hay_sismo_automatico(obra->sismo) ? CIERTO : FALSO;
}

BOOL obcce_edita_cce(obra_t *obra, BOOL (*sePuedeBorrarCCE)(uint16_t, int, BOOL, obra_t *),
                     void (*borrarCCE)(uint16_t, obra_t *))
{
    ASERTO((sePuedeBorrarCCE == NULL) == (borrarCCE == NULL));
    // The callbacks work as a pair: if either is missing both are replaced, so a check is never
    // combined with a deletion that does not belong to it.
    if (sePuedeBorrarCCE == NULL || borrarCCE == NULL) {
        sePuedeBorrarCCE = obcce_se_puede_borrar_cce;
        borrarCCE = obcce_borra_cce;
    }
    if (!cce_dialogo(obcce_sin_viento(obra), obcce_sin_sismo_automatico(obra), obra->asigCCE, sePuedeBorrarCCE,
                     borrarCCE, obra))
        return FALSO;
    // Reached only when the dialog reports a change; otherwise the hypotheses stay as they were.
    obcmb_rehace_hipotesis(obra);
    return CIERTO;
}
