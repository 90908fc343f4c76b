// mcaedit.h - editing a combination group file open for update (a
// fichGrups of mcabase.h): adding, duplicating and removing groups and
// combinations, their names, the use marks of a group, the coefficients,
// and copying chosen groups into the file of another hypothesis set.
//
// Every change is written to the file at once; records are inserted and
// removed in place by moving the rest of the file (mca_MueveBloque) and the
// group table in memory stays equal to the file's.  The file's final length
// is set when it is closed (mca_Reset).  Groups and combinations are
// numbered from 0.
//
// Use u of a group is marked in the entry of the code that governs it: the
// rolled-steel code for use 7, the cold-formed steel code for use 8, the
// concrete code for any other.
//
// Size check: a group never expands into more than 65535 simple
// combinations (the limit of the combination module); a change that would
// pass it shows ENTORNO #1254# and #1878# and is refused.
//
// Mended faults (what the plain reading gives, what this module does, why):
// - A coefficient outside -32.768..32.767 was stored as 0, so a load
//   silently left the combination: mca_SetCoef refuses such a value
//   (MCA_COEF_FUERA) and leaves the pair as it was; the editor's cell shows
//   the range message.
// - The simple count of a combination, 2 raised to its differing
//   hypotheses, overflowed its width beyond 31 of them: the check counts in
//   64 bits, a count above 65535 standing for "too many", so it cannot wrap.
#pragma once

#include <cstdint>

#include "mcabase.h"
#include "plat_base.h"

#define MCA_MAX_SIMPLES 65535
#define MCA_COEF_MAXIMO 32.767
// Answers of the combination changes.
#define MCA_BIEN 0
#define MCA_DEMASIADAS 1     // refused by the size check
#define MCA_COEF_FUERA 2     // a coefficient outside the stored range

// A combination in memory: its name and nHipots pairs (first, second) in
// thousandths, coefs[2h] and coefs[2h + 1].
typedef struct {
    char nombre[MCA_TAM_NOMBRE_COMB];
    int32_t nHipots;
    int16_t *coefs;
} mca_comb_t;

mca_comb_t *mca_CreaComb(int32_t nHipots);
void mca_LiberaComb(mca_comb_t *comb);

// --- queries ---
int16_t mca_NumGrupos(const fichGrups *f);
int16_t mca_NumCombs(const fichGrups *f, int32_t nGrupo);
// buffer: room for 40 characters.
void mca_NombreGrupo(const fichGrups *f, int32_t nGrupo, char *buffer);
void mca_UsoMarcado(const fichGrups *f, int32_t nGrupo, int32_t nNormaH, int32_t nNormaAcLam, int32_t nNormaAcCon,
                    int32_t uso, int32_t *resultado);
// Whether the group serves any of the uses 0..8 under the codes given.
BOOL mca_GrupoConUso(const fichGrups *f, int32_t nGrupo, int32_t nNormaH, int32_t nNormaAcLam, int32_t nNormaAcCon);
void mca_LeeComb(const fichGrups *f, int32_t nGrupo, int32_t nComb, mca_comb_t *comb);
// buffer: room for 30 characters.
void mca_NombreComb(const fichGrups *f, int32_t nGrupo, int32_t nComb, char *buffer);
void mca_GetCoef(const fichGrups *f, int32_t nGrupo, int32_t nComb, int32_t nHipot, double *primero,
                 double *segundo);

// --- single records ---
void mca_GrabaGrupo(const fichGrups *f, int32_t nGrupo);
void mca_GrabaNumGrupos(const fichGrups *f);
void mca_GrabaComb(const fichGrups *f, int32_t nGrupo, int32_t nComb, const mca_comb_t *comb);

// --- groups ---
void mca_NuevoGrupo(fichGrups *f, const char *nombre);
void mca_DuplicaGrupo(fichGrups *f, int32_t dupGrupo);
void mca_BorraGrupo(fichGrups *f, int32_t nGrupo);
void mca_RenombraGrupo(fichGrups *f, int32_t nGrupo, const char *nombre);   // cut to 39
void mca_MarcaUso(fichGrups *f, int32_t nGrupo, int32_t nNormaH, int32_t nNormaAcLam, int32_t nNormaAcCon,
                  int32_t uso, BOOL marcar);

// --- combinations (MCA_BIEN, or why nothing changed) ---
int mca_NuevaComb(fichGrups *f, int32_t nGrupo, const char *nombre, BOOL comprobar);
int mca_DuplicaComb(fichGrups *f, int32_t nGrupo, int32_t dupComb, BOOL comprobar);
void mca_BorraComb(fichGrups *f, int32_t nGrupo, int32_t nComb);
void mca_RenombraComb(fichGrups *f, int32_t nGrupo, int32_t nComb, const char *nombre);   // cut to 29
// Sets the first and/or the second coefficient of a hypothesis from the
// values given (NULL: kept).
int mca_SetCoef(fichGrups *f, int32_t nGrupo, int32_t nComb, int32_t nHipot, const double *primero,
                const double *segundo, BOOL comprobar);
// The group's simple combinations, skipping nComb (-1: none), plus those
// of comb (NULL: none); a sum above 65535 shows the size message and
// answers MCA_DEMASIADAS.
int mca_CompruebaLimite(const fichGrups *f, int32_t nGrupo, int32_t nComb, const mca_comb_t *comb);
// Simple combinations of one combination (2 raised to its differing
// hypotheses), MCA_MAX_SIMPLES + 1 for any number above MCA_MAX_SIMPLES.
int64_t mca_NumSimples(const mca_comb_t *comb);

// --- copies into another set (seleccion: one flag a group, NULL all) ---
// Creates the file of clave with the selected groups, each combination
// converted to the new key type by type (pairs beyond the old count are
// (0, 0), those beyond the new one dropped).
BOOL mca_CopiaAClave(const signed char clave[MCA_TAMTIPOSHP], const fichGrups *f, const BOOL *seleccion);
// Appends the selected groups to the existing file of clave; FALSO (and
// nothing changed) when it cannot be opened for update.
BOOL mca_AnyadeAClave(const signed char clave[MCA_TAMTIPOSHP], const fichGrups *f, const BOOL *seleccion);
