// mcaedit.cpp - editing a combination group file (see mcaedit.h).
#define MODULO_FUENTE "mcaedit (COMBS)"
#include "mcaedit.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "dlginfo.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"

/* ---------------------------------------------------------------- sizes and places */

static int32_t G(const fichGrups *f) { return (int32_t)mca_TamGrupo(f->numNormas); }
// Size of a combination record, which follows from the key alone, so it stays the same while the
// file is edited.
static int32_t C(const fichGrups *f) { return (int32_t)mca_TamComb(mca_NumHipotesis(f->clave)); }
// Offset of the first combination, right after the group table. It depends on numGrupos, so code
// that adds or removes a header must mind whether it calls this before or after the count changes:
// with 56-byte records it is 118 for two groups and 174 for three.
static int32_t A(const fichGrups *f) { return MCA_TAM_CABECERA + G(f) * f->numGrupos; }

// Combinations in the groups before nGrupo. Records are stored group after group, so this is also
// the index of the group's first record; with nGrupo equal to numGrupos it is the total.
static int32_t antes(const fichGrups *f, int32_t nGrupo)
{
    int32_t n = 0;
    for (int32_t g = 0; g < nGrupo; g++) n += f->grupos[g].numCombs;
    return n;
}

// End of the data according to the headers in memory. The file itself can be longer after a
// deletion, until mca_Reset sets its length.
static int32_t E(const fichGrups *f) { return A(f) + C(f) * antes(f, f->numGrupos); }

static bool grupo_valido(const fichGrups *f, int32_t nGrupo)
{
    ASERTO_TEXTO(f != NULL && nGrupo >= 0 && nGrupo < f->numGrupos, "nGrupo >= 0 && nGrupo < fichGrups->numGrupos");
    return f != NULL && f->fichero != NULL && nGrupo >= 0 && nGrupo < f->numGrupos;
}

// Tests the group first because the combination count is read from its header.
static bool comb_valida(const fichGrups *f, int32_t nGrupo, int32_t nComb)
{
    if (!grupo_valido(f, nGrupo)) return false;
    const bool bien = nComb >= 0 && nComb < f->grupos[nGrupo].numCombs;
    ASERTO_TEXTO(bien, "nComb >= 0 && nComb < fichGrups->grupos[nGrupo]->numCombs");
    return bien;
}

static void pon_i16(unsigned char *p, int v)
{
    p[0] = (unsigned char)(v & 0xFF);
    p[1] = (unsigned char)((v >> 8) & 0xFF);
}
static int16_t i16(const unsigned char *p) { return (int16_t)(p[0] | (p[1] << 8)); }

// A name blank padded to longitud - 1 characters and ended by a NUL.
static void pon_nombre(unsigned char *p, const char *nombre, size_t longitud)
{
    memset(p, ' ', longitud - 1);
    p[longitud - 1] = '\0';
    // A name of longitud - 1 characters or more is cut, which keeps the final NUL in place.
    const size_t n = nombre != NULL ? strnlen(nombre, longitud - 1) : 0;
    if (n > 0) memcpy(p, nombre, n);
}

// destino must have room for longitud characters. Trailing blanks are removed, so the padding
// written by pon_nombre does not come back with the name.
static void copia_nombre(char *destino, const char *nombre, size_t longitud)
{
    size_t n = nombre != NULL ? strnlen(nombre, longitud - 1) : 0;
    // memmove allows nombre to be destino itself, as when a group is renamed with its own stored
    // name.
    if (n > 0) memmove(destino, nombre, n);
    destino[n] = '\0';
    while (n > 0 && destino[n - 1] == ' ') destino[--n] = '\0';
}

/* ---------------------------------------------------------------- combinations in memory */

mca_comb_t *mca_CreaComb(int32_t nHipots)
{
    mca_comb_t *c = (mca_comb_t *)mem_calloc(1, sizeof(mca_comb_t));
    c->nHipots = nHipots;
    // Two coefficients per hypothesis; the extra element keeps the request above zero bytes when
    // the key has no hypotheses.
    c->coefs = (int16_t *)mem_calloc((size_t)(2 * nHipots + 1), sizeof(int16_t));
    return c;
}

void mca_LiberaComb(mca_comb_t *comb)
{
    if (comb == NULL) return;
    mem_free(comb->coefs);
    mem_free(comb);
}

// comb->nHipots decides how many pairs are read, so it must match the key the record was stored
// under. bytes_de_comb does the reverse.
static void comb_de_bytes(const unsigned char *r, mca_comb_t *comb)
{
    char nombre[MCA_TAM_NOMBRE_COMB];
    // Copying 29 characters and adding the NUL here ends the name even if the record's own last
    // byte is something else.
    memcpy(nombre, r, MCA_TAM_NOMBRE_COMB - 1);
    nombre[MCA_TAM_NOMBRE_COMB - 1] = '\0';
    copia_nombre(comb->nombre, nombre, MCA_TAM_NOMBRE_COMB);
    for (int32_t k = 0; k < 2 * comb->nHipots; k++) comb->coefs[k] = i16(r + MCA_TAM_NOMBRE_COMB + 2 * k);
}

static std::vector<unsigned char> bytes_de_comb(const mca_comb_t *comb)
{
    std::vector<unsigned char> r(mca_TamComb(comb->nHipots));
    pon_nombre(r.data(), comb->nombre, MCA_TAM_NOMBRE_COMB);
    for (int32_t k = 0; k < 2 * comb->nHipots; k++) pon_i16(&r[(size_t)(MCA_TAM_NOMBRE_COMB + 2 * k)], comb->coefs[k]);
    return r;
}

/* ---------------------------------------------------------------- queries */

int16_t mca_NumGrupos(const fichGrups *f) { return f != NULL ? f->numGrupos : 0; }

int16_t mca_NumCombs(const fichGrups *f, int32_t nGrupo)
{
    return grupo_valido(f, nGrupo) ? f->grupos[nGrupo].numCombs : 0;
}

// buffer needs MCA_TAM_NOMBRE_GRUPO characters; it is left empty when the group is not valid.
void mca_NombreGrupo(const fichGrups *f, int32_t nGrupo, char *buffer)
{
    buffer[0] = '\0';
    if (grupo_valido(f, nGrupo)) copia_nombre(buffer, f->grupos[nGrupo].nombre, MCA_TAM_NOMBRE_GRUPO);
}

// The code index governing a use, checked against the file's code slots.
static int32_t norma_de_uso(const fichGrups *f, int32_t nNormaH, int32_t nNormaAcLam, int32_t nNormaAcCon,
                            int32_t uso)
{
    // Use 7 is looked up under nNormaAcLam, use 8 under nNormaAcCon and the others under nNormaH.
    // An index outside the file's slots gives -1, which callers take as no slot.
    if (uso == 7) {
        ASERTO_TEXTO(nNormaAcLam >= 0 && nNormaAcLam < f->numNormas, "nNormaAcLam >= 0 && nNormaAcLam < fichGrups->numNormas");
        return nNormaAcLam >= 0 && nNormaAcLam < f->numNormas ? nNormaAcLam : -1;
    }
    if (uso == 8) {
        ASERTO_TEXTO(nNormaAcCon >= 0 && nNormaAcCon < f->numNormas, "nNormaAcCon >= 0 && nNormaAcCon < fichGrups->numNormas");
        return nNormaAcCon >= 0 && nNormaAcCon < f->numNormas ? nNormaAcCon : -1;
    }
    ASERTO_TEXTO(nNormaH >= 0 && nNormaH < f->numNormas, "nNormaH >= 0 && nNormaH < fichGrups->numNormas");
    return nNormaH >= 0 && nNormaH < f->numNormas ? nNormaH : -1;
}

void mca_UsoMarcado(const fichGrups *f, int32_t nGrupo, int32_t nNormaH, int32_t nNormaAcLam, int32_t nNormaAcCon,
                    int32_t uso, int32_t *resultado)
{
    *resultado = 0;
    if (!grupo_valido(f, nGrupo) || uso < 0 || uso >= MCA_TAMTIPOSUSO) return;
    const int32_t i = norma_de_uso(f, nNormaH, nNormaAcLam, nNormaAcCon, uso);
    // A mask of 0x0081 has bits 0 and 7 set, so uses 0 and 7 answer 1 and the rest 0.
    if (i >= 0) *resultado = (f->grupos[nGrupo].usos[i] >> uso) & 1u;
}

BOOL mca_GrupoConUso(const fichGrups *f, int32_t nGrupo, int32_t nNormaH, int32_t nNormaAcLam, int32_t nNormaAcCon)
{
    // Looks at uses 0 to 8 only; a mark in bits 9 to 15 does not count here.
    for (int32_t u = 0; u <= 8; u++) {
        int32_t r = 0;
        mca_UsoMarcado(f, nGrupo, nNormaH, nNormaAcLam, nNormaAcCon, u, &r);
        if (r != 0) return CIERTO;
    }
    return FALSO;
}

// Offset of a combination record. With 3 hypotheses, two groups and 4 combinations in group 0,
// combination 1 of group 1 is at 118 + 42 x (4 + 1) = 328. nComb may equal the group's count,
// which gives the place just after its last record; anyade_comb relies on that.
static int32_t lugar_comb(const fichGrups *f, int32_t nGrupo, int32_t nComb)
{
    return A(f) + C(f) * (antes(f, nGrupo) + nComb);
}

// comb must have been created for the hypothesis count of this key, and it keeps its contents when
// the indices are not valid. The record is read from disk on each call, which moves the file
// position even though f is const.
void mca_LeeComb(const fichGrups *f, int32_t nGrupo, int32_t nComb, mca_comb_t *comb)
{
    if (!comb_valida(f, nGrupo, nComb)) return;
    ASERTO(comb->nHipots == mca_NumHipotesis(f->clave));
    std::vector<unsigned char> r((size_t)C(f));
    lc_fseek(f->fichero, lugar_comb(f, nGrupo, nComb), SEEK_SET);
    lc_fread(r.data(), 1, r.size(), f->fichero, MODULO_FUENTE, __LINE__);
    comb_de_bytes(r.data(), comb);
}

// buffer needs MCA_TAM_NOMBRE_COMB characters.
void mca_NombreComb(const fichGrups *f, int32_t nGrupo, int32_t nComb, char *buffer)
{
    buffer[0] = '\0';
    if (!comb_valida(f, nGrupo, nComb)) return;
    mca_comb_t *c = mca_CreaComb(mca_NumHipotesis(f->clave));
    mca_LeeComb(f, nGrupo, nComb, c);
    copia_nombre(buffer, c->nombre, MCA_TAM_NOMBRE_COMB);
    mca_LiberaComb(c);
}

// Either output may be NULL. The outputs stay as they were when an index is not valid, so a caller
// that needs a default must set it beforehand.
void mca_GetCoef(const fichGrups *f, int32_t nGrupo, int32_t nComb, int32_t nHipot, double *primero,
                 double *segundo)
{
    if (primero == NULL && segundo == NULL) return;
    if (!comb_valida(f, nGrupo, nComb)) return;
    const int32_t numHipots = mca_NumHipotesis(f->clave);
    ASERTO(nHipot >= 0 && nHipot < numHipots);
    if (nHipot < 0 || nHipot >= numHipots) return;
    mca_comb_t *c = mca_CreaComb(numHipots);
    mca_LeeComb(f, nGrupo, nComb, c);
    // Coefficients are stored in thousandths: 1350 is read as 1.35.
    if (primero != NULL) *primero = c->coefs[2 * nHipot] * 0.001;
    if (segundo != NULL) *segundo = c->coefs[2 * nHipot + 1] * 0.001;
    mca_LiberaComb(c);
}

/* ---------------------------------------------------------------- single records */

static std::vector<unsigned char> bytes_de_grupo(const mca_grupo_t *g, int32_t numNormas)
{
    std::vector<unsigned char> r(mca_TamGrupo(numNormas));
    pon_nombre(r.data(), g->nombre, MCA_TAM_NOMBRE_GRUPO);
    pon_i16(&r[MCA_TAM_NOMBRE_GRUPO], g->numCombs);
    for (int32_t k = 0; k < numNormas; k++) pon_i16(&r[(size_t)(MCA_TAM_NOMBRE_GRUPO + 2 + 2 * k)], g->usos[k]);
    return r;
}

// Writes one header at its place in the table. It does not touch the group count, so adding a
// group also needs mca_GrabaNumGrupos, and the place must have been freed by moving the
// combinations first.
void mca_GrabaGrupo(const fichGrups *f, int32_t nGrupo)
{
    if (!grupo_valido(f, nGrupo)) return;
    const std::vector<unsigned char> r = bytes_de_grupo(&f->grupos[nGrupo], f->numNormas);
    lc_fseek(f->fichero, MCA_TAM_CABECERA + G(f) * nGrupo, SEEK_SET);
    lc_fwrite(r.data(), 1, r.size(), f->fichero, MODULO_FUENTE, __LINE__);
}

void mca_GrabaNumGrupos(const fichGrups *f)
{
    unsigned char b[2];
    pon_i16(b, f->numGrupos);
    // numGrupos is the third int16 of the header, at byte 4.
    lc_fseek(f->fichero, 4, SEEK_SET);
    lc_fwrite(b, 1, 2, f->fichero, MODULO_FUENTE, __LINE__);
}

void mca_GrabaComb(const fichGrups *f, int32_t nGrupo, int32_t nComb, const mca_comb_t *comb)
{
    if (!comb_valida(f, nGrupo, nComb)) return;
    const std::vector<unsigned char> r = bytes_de_comb(comb);
    lc_fseek(f->fichero, lugar_comb(f, nGrupo, nComb), SEEK_SET);
    lc_fwrite(r.data(), 1, r.size(), f->fichero, MODULO_FUENTE, __LINE__);
}

/* ---------------------------------------------------------------- groups */

// One more header at the end of the table (the file's records untouched).
static mca_grupo_t *anyade_cabecera(fichGrups *f)
{
    // The array can move, so pointers to headers taken before this call must be fetched again.
    f->grupos = (mca_grupo_t *)mem_realloc(f->grupos, sizeof(mca_grupo_t) * (size_t)(f->numGrupos + 1));
    mca_grupo_t *g = &f->grupos[f->numGrupos];
    memset(g, 0, sizeof *g);
    // The masks start at zero, so a new group serves no use until mca_MarcaUso or a copy sets
    // them.
    g->usos = (uint16_t *)mem_calloc((size_t)f->numNormas + 1, sizeof(uint16_t));
    f->numGrupos++;
    return g;
}

void mca_NuevoGrupo(fichGrups *f, const char *nombre)
{
    ASERTO_PUNTERO(f);
    if (f == NULL || f->fichero == NULL) return;
    // The place and size are computed with the old count, so this has to come before
    // anyade_cabecera. With two groups the combinations move from 118 to 174 and leave 56 bytes
    // for the new header. The group goes last and is empty, so the order of the stored
    // combinations does not change.
    mca_MueveBloque(f->fichero, A(f), E(f), G(f), CIERTO);
    mca_grupo_t *g = anyade_cabecera(f);
    copia_nombre(g->nombre, nombre, MCA_TAM_NOMBRE_GRUPO);
    mca_GrabaGrupo(f, f->numGrupos - 1);
    mca_GrabaNumGrupos(f);
}

// Appends a copy of the group, with its name, uses and combinations, after the last group. Room is
// made for the header first, and then the combinations are copied behind the old ones.
void mca_DuplicaGrupo(fichGrups *f, int32_t dupGrupo)
{
    ASERTO_TEXTO(f != NULL && dupGrupo >= 0 && dupGrupo < f->numGrupos,
                 "dupGrupo >= 0 && dupGrupo < fichGrups->numGrupos");
    if (f == NULL || f->fichero == NULL || dupGrupo < 0 || dupGrupo >= f->numGrupos) return;
    mca_MueveBloque(f->fichero, A(f), E(f), G(f), CIERTO);
    // It must be taken before the header is added: afterwards E(f) counts the new group and its
    // combinations as well.
    const int32_t finViejas = E(f) + G(f);   // the old combinations end, after the move
    mca_grupo_t *g = anyade_cabecera(f);
    // Fetched after anyade_cabecera, whose realloc could leave an earlier pointer dangling.
    const mca_grupo_t *o = &f->grupos[dupGrupo];
    memcpy(g->nombre, o->nombre, sizeof g->nombre);
    memcpy(g->usos, o->usos, sizeof(uint16_t) * (size_t)f->numNormas);
    g->numCombs = o->numCombs;
    mca_GrabaGrupo(f, f->numGrupos - 1);
    mca_GrabaNumGrupos(f);
    // A(f) now includes the new header, so this is the place of the source records after the move.
    // Their copy goes to finViejas, which is not before their end, so the source stays intact; a
    // group without combinations copies nothing.
    const int32_t desde = A(f) + C(f) * antes(f, dupGrupo);
    mca_MueveBloque(f->fichero, desde, desde + C(f) * o->numCombs, finViejas - desde, CIERTO);
}

// Closes two gaps in turn: first the group's combinations, then its header. The header list and
// the group count in memory still have to be the old ones during both moves, since A(f) and E(f)
// are computed from them.
void mca_BorraGrupo(fichGrups *f, int32_t nGrupo)
{
    if (!grupo_valido(f, nGrupo)) return;
    mca_grupo_t *g = &f->grupos[nGrupo];
    const int32_t inicio = A(f) + C(f) * antes(f, nGrupo), tam = C(f) * g->numCombs;
    mca_MueveBloque(f->fichero, inicio + tam, E(f), tam, FALSO);
    // Set to zero between the moves, so that E(f) no longer counts the bytes already closed up.
    g->numCombs = 0;
    // Moves the later headers and the remaining combinations back together by one group record.
    mca_MueveBloque(f->fichero, MCA_TAM_CABECERA + G(f) * (nGrupo + 1), E(f), G(f), FALSO);
    // Freed before memmove overwrites the pointer; the headers that follow keep their own masks,
    // which move with them.
    mem_free(g->usos);
    memmove(&f->grupos[nGrupo], &f->grupos[nGrupo + 1], sizeof(mca_grupo_t) * (size_t)(f->numGrupos - nGrupo - 1));
    f->numGrupos--;
    if (f->numGrupos == 0) {
        mem_free(f->grupos);
        f->grupos = NULL;
    }
    mca_GrabaNumGrupos(f);
}

// The name has a fixed width in the file, so just this header is rewritten and no record moves.
void mca_RenombraGrupo(fichGrups *f, int32_t nGrupo, const char *nombre)
{
    if (!grupo_valido(f, nGrupo)) return;
    copia_nombre(f->grupos[nGrupo].nombre, nombre, MCA_TAM_NOMBRE_GRUPO);
    mca_GrabaGrupo(f, nGrupo);
}

void mca_MarcaUso(fichGrups *f, int32_t nGrupo, int32_t nNormaH, int32_t nNormaAcLam, int32_t nNormaAcCon,
                  int32_t uso, BOOL marcar)
{
    if (!grupo_valido(f, nGrupo) || uso < 0 || uso >= MCA_TAMTIPOSUSO) return;
    const int32_t i = norma_de_uso(f, nNormaH, nNormaAcLam, nNormaAcCon, uso);
    if (i < 0) return;
    uint16_t &m = f->grupos[nGrupo].usos[i];
    // Sets or clears one bit and leaves the other uses of that code slot alone: clearing use 7 in
    // 0x0081 leaves 0x0001.
    m = marcar ? (uint16_t)(m | (1u << uso)) : (uint16_t)(m & ~(1u << uso));
    mca_GrabaGrupo(f, nGrupo);
}

/* ---------------------------------------------------------------- the size check */

int64_t mca_NumSimples(const mca_comb_t *comb)
{
    // Counts the hypotheses whose two coefficients differ. Each of them doubles the number of
    // simple combinations, while equal coefficients leave a single choice: 3 differing hypotheses
    // give 8, and none gives 1.
    int d = 0;
    for (int32_t h = 0; h < comb->nHipots; h++)
        if (comb->coefs[2 * h] != comb->coefs[2 * h + 1]) d++;
    // Above 16 the result is just one over the limit, which is enough for the check to refuse it
    // and avoids a shift wider than the type.
    return d > 16 ? (int64_t)MCA_MAX_SIMPLES + 1 : (int64_t)1 << d;
}

// Adds up the simple combinations of the group as it would be after an edit. nComb is the stored
// combination to leave out because comb replaces it, or -1 to count them all; comb may be NULL.
// Nothing is written, so a refused edit leaves the file as it was.
int mca_CompruebaLimite(const fichGrups *f, int32_t nGrupo, int32_t nComb, const mca_comb_t *comb)
{
    if (!grupo_valido(f, nGrupo)) return MCA_DEMASIADAS;
    int64_t suma = 0;
    mca_comb_t *c = mca_CreaComb(mca_NumHipotesis(f->clave));
    // Reading stops once the sum is over the limit, since later records can only add to it.
    for (int32_t k = 0; k < f->grupos[nGrupo].numCombs && suma <= MCA_MAX_SIMPLES; k++) {
        if (k == nComb) continue;
        mca_LeeComb(f, nGrupo, k, c);
        suma += mca_NumSimples(c);
    }
    mca_LiberaComb(c);
    if (comb != NULL) suma += mca_NumSimples(comb);
    if (suma > MCA_MAX_SIMPLES) {
        di_DlogInfoEntorno("#1254#:\n#1878#");
        return MCA_DEMASIADAS;
    }
    return MCA_BIEN;
}

/* ---------------------------------------------------------------- combinations */

static int anyade_comb(fichGrups *f, int32_t nGrupo, const mca_comb_t *comb, BOOL comprobar)
{
    if (comprobar && mca_CompruebaLimite(f, nGrupo, -1, comb) != MCA_BIEN) return MCA_DEMASIADAS;
    mca_grupo_t *g = &f->grupos[nGrupo];
    // The end of this group's records, taken before numCombs grows.
    const int32_t fin = lugar_comb(f, nGrupo, g->numCombs);
    // Moves the combinations of later groups up by one record. For the last group fin equals E(f),
    // nothing moves and the write below lengthens the file.
    mca_MueveBloque(f->fichero, fin, E(f), C(f), CIERTO);
    // The count must grow after the move, which needs the old E(f), and before mca_GrabaComb,
    // which refuses an index not below numCombs.
    g->numCombs++;
    mca_GrabaGrupo(f, nGrupo);
    mca_GrabaComb(f, nGrupo, g->numCombs - 1, comb);
    return MCA_BIEN;
}

// The new combination has all coefficients at zero, so it counts as one simple combination in the
// limit check.
int mca_NuevaComb(fichGrups *f, int32_t nGrupo, const char *nombre, BOOL comprobar)
{
    if (!grupo_valido(f, nGrupo)) return MCA_DEMASIADAS;
    mca_comb_t *c = mca_CreaComb(mca_NumHipotesis(f->clave));
    copia_nombre(c->nombre, nombre, MCA_TAM_NOMBRE_COMB);
    const int r = anyade_comb(f, nGrupo, c, comprobar);
    mca_LiberaComb(c);
    return r;
}

int mca_DuplicaComb(fichGrups *f, int32_t nGrupo, int32_t dupComb, BOOL comprobar)
{
    if (!grupo_valido(f, nGrupo)) return MCA_DEMASIADAS;
    const bool bien = dupComb >= 0 && dupComb < f->grupos[nGrupo].numCombs;
    ASERTO_TEXTO(bien, "dupComb >= 0 && dupComb < fichGrups->grupos[nGrupo]->numCombs");
    if (!bien) return MCA_DEMASIADAS;
    mca_comb_t *c = mca_CreaComb(mca_NumHipotesis(f->clave));
    // Read into memory first, so the source record may be moved or rewritten without affecting the
    // copy.
    mca_LeeComb(f, nGrupo, dupComb, c);
    const int r = anyade_comb(f, nGrupo, c, comprobar);
    mca_LiberaComb(c);
    return r;
}

void mca_BorraComb(fichGrups *f, int32_t nGrupo, int32_t nComb)
{
    if (!comb_valida(f, nGrupo, nComb)) return;
    const int32_t p = lugar_comb(f, nGrupo, nComb);
    // Closes the gap with the records after it, including those of later groups. E(f) needs the
    // count from before the deletion, so numCombs is lowered afterwards.
    mca_MueveBloque(f->fichero, p + C(f), E(f), C(f), FALSO);
    f->grupos[nGrupo].numCombs--;
    mca_GrabaGrupo(f, nGrupo);
}

void mca_RenombraComb(fichGrups *f, int32_t nGrupo, int32_t nComb, const char *nombre)
{
    if (!comb_valida(f, nGrupo, nComb)) return;
    mca_comb_t *c = mca_CreaComb(mca_NumHipotesis(f->clave));
    mca_LeeComb(f, nGrupo, nComb, c);
    // Just the name changes in the copy read from the file; the coefficients are written back as
    // they were.
    copia_nombre(c->nombre, nombre, MCA_TAM_NOMBRE_COMB);
    mca_GrabaComb(f, nGrupo, nComb, c);
    mca_LiberaComb(c);
}

// v x 1000 rounded half away from zero; FALSO when it does not fit.
static BOOL milesimas(double v, int16_t *r)
{
    const double m = v * 1000.0;
    if (!std::isfinite(m)) return FALSO;
    // floor rounds towards minus infinity, so negative values are rounded by magnitude: -2.5 gives
    // -3, just as 2.5 gives 3.
    const double n = m < 0 ? -std::floor(-m + 0.5) : std::floor(m + 0.5);
    // The int16 range allows coefficients from -32.768 to 32.767.
    if (n < -32768.0 || n > 32767.0) return FALSO;
    *r = (int16_t)n;
    return CIERTO;
}

// Replaces one or both coefficients of a hypothesis; a NULL pointer keeps the stored one. When a
// value does not fit or the limit check refuses the result, the record in the file is not changed.
int mca_SetCoef(fichGrups *f, int32_t nGrupo, int32_t nComb, int32_t nHipot, const double *primero,
                const double *segundo, BOOL comprobar)
{
    if (primero == NULL && segundo == NULL) return MCA_BIEN;
    if (!comb_valida(f, nGrupo, nComb)) return MCA_COEF_FUERA;
    const int32_t numHipots = mca_NumHipotesis(f->clave);
    ASERTO(nHipot >= 0 && nHipot < numHipots);
    if (nHipot < 0 || nHipot >= numHipots) return MCA_COEF_FUERA;
    int16_t p = 0, s = 0;
    // Both values are converted before the record is read, so one that does not fit also stops the
    // change of the other.
    if ((primero != NULL && !milesimas(*primero, &p)) || (segundo != NULL && !milesimas(*segundo, &s)))
        return MCA_COEF_FUERA;
    mca_comb_t *c = mca_CreaComb(numHipots);
    mca_LeeComb(f, nGrupo, nComb, c);
    if (primero != NULL) c->coefs[2 * nHipot] = p;
    if (segundo != NULL) c->coefs[2 * nHipot + 1] = s;
    int r = MCA_BIEN;
    // nComb is left out of the stored records and its modified copy c counted instead, so the
    // combination is not counted twice.
    if (comprobar) r = mca_CompruebaLimite(f, nGrupo, nComb, c);
    if (r == MCA_BIEN) mca_GrabaComb(f, nGrupo, nComb, c);
    mca_LiberaComb(c);
    return r;
}

/* ---------------------------------------------------------------- copies into another set */

// A combination of the key de (raw record) as one of the key a.
static std::vector<unsigned char> convierte(const unsigned char *r, const signed char de[MCA_TAMTIPOSHP],
                                            const signed char a[MCA_TAMTIPOSHP])
{
    std::vector<unsigned char> n(mca_TamComb(mca_NumHipotesis(a)), 0);
    memcpy(n.data(), r, MCA_TAM_NOMBRE_COMB);
    int32_t lee = 0, escribe = 0;
    for (int t = 0; t < MCA_TAMTIPOSHP; t++) {
        // Types are matched one by one. From counts {2, 1} to {1, 2}, type 0 keeps its first pair
        // and drops the second, and type 1 puts its pair in slot 1. Slot 2 has no source and keeps
        // its zeros.
        const int o = de[t], m = a[t], comunes = o < m ? o : m;
        memcpy(&n[(size_t)(MCA_TAM_NOMBRE_COMB + 4 * escribe)], r + MCA_TAM_NOMBRE_COMB + 4 * lee, (size_t)(4 * comunes));
        // Each side advances by its own count, not by the common one, so that the next type starts
        // at its proper place in both records.
        lee += o;
        escribe += m;
    }
    return n;
}

// A NULL selection stands for all groups.
static bool elegido(const BOOL *seleccion, int32_t g) { return seleccion == NULL || seleccion[g]; }

// Reads every combination of f in order and writes those of the selected
// groups, converted to the key a, at the current place of destino.
static void copia_combinaciones(const fichGrups *f, const BOOL *seleccion, const signed char a[MCA_TAMTIPOSHP],
                                FILE *destino)
{
    std::vector<unsigned char> r((size_t)C(f));
    int32_t p = A(f);
    for (int32_t g = 0; g < f->numGrupos; g++)
        for (int32_t k = 0; k < f->grupos[g].numCombs; k++, p += C(f)) {
            // The loop header still advances p for a skipped group, so the next selected one is
            // read from the right place.
            if (!elegido(seleccion, g)) continue;
            lc_fseek(f->fichero, p, SEEK_SET);
            lc_fread(r.data(), 1, r.size(), f->fichero, MODULO_FUENTE, __LINE__);
            const std::vector<unsigned char> n = convierte(r.data(), f->clave, a);
            lc_fwrite(n.data(), 1, n.size(), destino, MODULO_FUENTE, __LINE__);
        }
}

// Writes a new file for clave with the selected groups of f, replacing one that exists. Headers go
// over unchanged because they do not depend on the key; the combinations are converted to its
// hypothesis counts.
BOOL mca_CopiaAClave(const signed char clave[MCA_TAMTIPOSHP], const fichGrups *f, const BOOL *seleccion)
{
    ASERTO_PUNTERO(f);
    char ruta[VELK_MAX_PATH];
    if (f == NULL || f->fichero == NULL || !mca_NombreFichero(clave, ruta, sizeof ruta)) return FALSO;
    FILE *n = lc_fopen(ruta, "w+b", MODULO_FUENTE, __LINE__);
    int32_t elegidos = 0;
    // The groups are counted beforehand because the header, with its count, is written ahead of
    // the table.
    for (int32_t g = 0; g < f->numGrupos; g++) elegidos += elegido(seleccion, g) ? 1 : 0;
    unsigned char cab[MCA_TAM_CABECERA];
    pon_i16(cab, f->numVersion);
    pon_i16(cab + 2, f->numNormas);
    pon_i16(cab + 4, elegidos);
    lc_fwrite(cab, 1, sizeof cab, n, MODULO_FUENTE, __LINE__);
    for (int32_t g = 0; g < f->numGrupos; g++) {
        if (!elegido(seleccion, g)) continue;
        const std::vector<unsigned char> r = bytes_de_grupo(&f->grupos[g], f->numNormas);
        lc_fwrite(r.data(), 1, r.size(), n, MODULO_FUENTE, __LINE__);
    }
    copia_combinaciones(f, seleccion, clave, n);
    lc_fclose(n);
    return CIERTO;
}

// Adds the selected groups of f to the existing file of clave, after the groups it has. The target
// goes through mca_LeeFichero, so it is backed up and widened if needed; if it cannot be opened
// the answer is FALSO and nothing is added.
BOOL mca_AnyadeAClave(const signed char clave[MCA_TAMTIPOSHP], const fichGrups *f, const BOOL *seleccion)
{
    ASERTO_PUNTERO(f);
    if (f == NULL || f->fichero == NULL) return FALSO;
    fichGrups *d = mca_Crea();
    if (mca_LeeFichero(d, clave) == NULL) {
        mca_Libera(d);
        return FALSO;
    }
    int32_t elegidos = 0;
    for (int32_t g = 0; g < f->numGrupos; g++) elegidos += elegido(seleccion, g) ? 1 : 0;
    // Room for all the new headers is made in one move, while A(d) and E(d) still describe the old
    // file. Three groups of 56 bytes move the combinations up by 168.
    mca_MueveBloque(d->fichero, A(d), E(d), elegidos * G(d), CIERTO);
    for (int32_t g = 0; g < f->numGrupos; g++) {
        if (!elegido(seleccion, g)) continue;
        mca_grupo_t *n = anyade_cabecera(d);
        const mca_grupo_t *o = &f->grupos[g];
        memcpy(n->nombre, o->nombre, sizeof n->nombre);
        n->numCombs = o->numCombs;
        const int32_t normas = f->numNormas < d->numNormas ? f->numNormas : d->numNormas;
        // Only the slots both files have are copied; further ones keep the zeros from
        // anyade_cabecera.
        memcpy(n->usos, o->usos, sizeof(uint16_t) * (size_t)normas);
    }
    // The new headers sit at their places once the table holds them all.
    for (int32_t g = d->numGrupos - elegidos; g < d->numGrupos; g++) mca_GrabaGrupo(d, g);
    mca_GrabaNumGrupos(d);
    int32_t nuevas = 0;
    for (int32_t g = d->numGrupos - elegidos; g < d->numGrupos; g++) nuevas += d->grupos[g].numCombs;
    // E(d) already counts the new combinations, so taking them off gives the end of the old ones,
    // where the copies are written one after another.
    lc_fseek(d->fichero, E(d) - C(d) * nuevas, SEEK_SET);
    copia_combinaciones(f, seleccion, d->clave, d->fichero);
    // Closed here rather than by mca_Libera alone, so that a failure to set the length reaches the
    // caller; the second reset inside mca_Libera finds no open file.
    const BOOL bien = mca_Reset(d);
    mca_Libera(d);
    return bien;
}
