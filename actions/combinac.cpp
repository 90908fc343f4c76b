// combinac.cpp - the combination module over the group files (see
// combinac.h).  Only the group headers the uses need are read: their lists
// of usable groups and the group chosen; coefficients stay in the file.
//
// Every count read from a file is checked against the file's length before
// anything is allocated: a damaged file gives the read error that names it.
#define MODULO_FUENTE "combinac (COMBS)"
#include "combinac.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkrest.h"

#define CARPETA_COMBS "\\USR\\VELK\\BRALDEN\\COMBS"
#define USO_ACERO_LAM 7
#define USO_ACERO_CON 8

typedef struct {
    std::vector<int16_t> grupos;   // file indices of the groups that serve the use
    int32_t elegido;               // index into grupos, -1 before a choice
} uso_t;

typedef struct {
    FILE *fichero;
    int32_t normaHorm, normaAcLam, normaAcCon;
    signed char clave[MCA_TAMTIPOSHP];
    signed char activo[MCA_TAMTIPOSUSO];
    uso_t *usos[MCA_TAMTIPOSUSO];
} cbs_t;

static cbs_t *s_cbs = NULL;
static cmb_aviso_t s_con_grupos = NULL, s_sin_grupos = NULL;

void mca_NombreFichero(const signed char clave[MCA_TAMTIPOSHP], char *ruta, size_t longitud)
{
    char stem[MCA_TAMTIPOSHP + 1];
    for (int t = 0; t < MCA_TAMTIPOSHP; t++) {
        int n = clave[t] < 0 ? 0 : clave[t];
        stem[t] = (char)(n < 10 ? '0' + n : n + 55);
    }
    stem[MCA_TAMTIPOSHP] = '\0';
    snprintf(ruta, longitud, "%s\\%s.CMB", CARPETA_COMBS, stem);
}

static int16_t lee_i16(FILE *f)
{
    unsigned char b[2];
    lc_fread(b, 1, 2, f, MODULO_FUENTE, __LINE__);
    return (int16_t)(b[0] | (b[1] << 8));
}

static uint16_t lee_u16(FILE *f) { return (uint16_t)lee_i16(f); }

static void libera_usos(cbs_t *c)
{
    for (uso_t *&u : c->usos) {
        delete u;
        u = NULL;
    }
}

static void cierra_fichero(cbs_t *c)
{
    if (c->fichero != NULL) lc_fclose(c->fichero);
    c->fichero = NULL;
}

// The code index that governs use u.
static int32_t norma_uso(const cbs_t *c, int u)
{
    if (u == USO_ACERO_LAM) return c->normaAcLam;
    if (u == USO_ACERO_CON) return c->normaAcCon;
    return c->normaHorm;
}

// The groups of the open file that serve use u under its code.
static uso_t *crea_uso(cbs_t *c, int u)
{
    uso_t *uso = new uso_t();
    uso->elegido = -1;
    FILE *f = c->fichero;
    lc_fseek(f, 0, SEEK_SET);
    rest_exige(f, 6);
    lee_i16(f);
    int16_t numNormas = lee_i16(f);
    int16_t numGrupos = lee_i16(f);
    const int32_t norma = norma_uso(c, u);
    if (numNormas < 0 || numGrupos < 0) vio_error_lectura(f);
    if (norma >= numNormas || numGrupos == 0) return uso;
    const uint32_t tam = 42u + 2u * (uint32_t)numNormas;
    rest_exige(f, (uint64_t)tam * (uint64_t)numGrupos);
    for (int16_t g = 0; g < numGrupos; g++) {
        lc_fseek(f, (int32_t)(6 + tam * (uint32_t)g + 42 + 2 * (uint32_t)norma), SEEK_SET);
        uint16_t mascara = lee_u16(f);
        if (mascara & (1u << u)) uso->grupos.push_back(g);
    }
    return uso;
}

// Chooses group indice (clamped into the list); nothing without groups.
static void elige(uso_t *uso, int32_t indice)
{
    const int32_t n = (int32_t)uso->grupos.size();
    if (n == 0) return;
    if (indice < 0) indice = 0;
    if (indice >= n) indice = n - 1;
    uso->elegido = indice;
}

static void carga(cbs_t *c)
{
    cierra_fichero(c);
    char ruta[160];
    mca_NombreFichero(c->clave, ruta, sizeof ruta);
    c->fichero = lc_fopen_si_existe(ruta, "rb");
    for (int u = 0; u < MCA_TAMTIPOSUSO; u++) {
        int32_t antes = c->usos[u] != NULL ? c->usos[u]->elegido : 0;
        if (antes < 0) antes = 0;
        delete c->usos[u];
        c->usos[u] = NULL;
        if (c->activo[u] && c->fichero != NULL) {
            c->usos[u] = crea_uso(c, u);
            elige(c->usos[u], antes);
        }
    }
}

void cmb_Abre(cmb_aviso_t con_grupos, cmb_aviso_t sin_grupos, const signed char usos[MCA_TAMTIPOSUSO],
              int32_t normaHorm, int32_t normaAcLam, int32_t normaAcCon)
{
    cmb_Cierra();
    s_con_grupos = con_grupos;
    s_sin_grupos = sin_grupos;
    ASERTO(normaHorm >= 0 && normaHorm < NUMMAXNORMAS_HORM);
    ASERTO(normaAcLam >= 0 && normaAcLam < NUMMAXNORMAS_ACEROLAM);
    ASERTO(normaAcCon >= 0 && normaAcCon < NUMMAXNORMAS_ACEROCONF);
    s_cbs = new cbs_t();
    s_cbs->fichero = NULL;
    s_cbs->normaHorm = normaHorm;
    s_cbs->normaAcLam = normaAcLam;
    s_cbs->normaAcCon = normaAcCon;
    memset(s_cbs->clave, 0, sizeof s_cbs->clave);
    for (int u = 0; u < MCA_TAMTIPOSUSO; u++) {
        s_cbs->activo[u] = usos[u];
        s_cbs->usos[u] = NULL;
    }
    // The file of the empty set is never a valid library.
    char ruta[160];
    mca_NombreFichero(s_cbs->clave, ruta, sizeof ruta);
    if (vdir_existe_fichero(ruta)) vdir_borra_fichero(ruta);
}

int32_t cmb_Lee(const int16_t *nhpstipo, const uint16_t *grupos)
{
    ASERTO(nhpstipo != NULL || grupos != NULL);
    ASERTO_PUNTERO(s_cbs);
    if (s_cbs == NULL) return 0;
    if (nhpstipo != NULL) {
        memset(s_cbs->clave, 0, sizeof s_cbs->clave);
        for (int t = 0; t < MCA_NTIPOSHP; t++) s_cbs->clave[t] = (signed char)nhpstipo[t];
    }
    carga(s_cbs);
    if (grupos != NULL)
        for (int u = 0; u < MCA_TAMTIPOSUSO; u++)
            if (s_cbs->usos[u] != NULL) elige(s_cbs->usos[u], (int32_t)grupos[u] - 1);
    int32_t total = 0;
    for (int u = 0; u < MCA_TAMTIPOSUSO; u++) total += cmb_GetNGrupos(u);
    if (total > 0 && s_con_grupos != NULL) s_con_grupos();
    if (total == 0 && s_sin_grupos != NULL) s_sin_grupos();
    return total;
}

void cmb_Cierra(void)
{
    if (s_cbs == NULL) return;
    cierra_fichero(s_cbs);
    libera_usos(s_cbs);
    delete s_cbs;
    s_cbs = NULL;
}

BOOL cmb_Abierto(void) { return s_cbs != NULL ? CIERTO : FALSO; }

int32_t cmb_GetNGrupos(int uso)
{
    ASERTO(uso >= 0 && uso < MCA_TAMTIPOSUSO);
    if (s_cbs == NULL || uso < 0 || uso >= MCA_TAMTIPOSUSO || s_cbs->usos[uso] == NULL) return 0;
    return (int32_t)s_cbs->usos[uso]->grupos.size();
}

int32_t cmb_GetGrupo(int uso)
{
    ASERTO(uso >= 0 && uso < MCA_TAMTIPOSUSO);
    if (s_cbs == NULL || uso < 0 || uso >= MCA_TAMTIPOSUSO) return 0;
    ASERTO(s_cbs->usos[uso] != NULL);
    if (s_cbs->usos[uso] == NULL) return 0;
    return s_cbs->usos[uso]->elegido + 1;
}
