// pzmetstr.h - the steel member record: one profile, or two of the same
// kind in a fixed arrangement, with the attribute records the arrangement
// needs.  A column piece owns one member; the steel checks, base plates,
// listings and drawings read it.
//
//     miembro_metalico_t
//     +----------------+
//     | perfil         |--> descr_perfil_t (owned): a series reference or own data
//     | tipo_pieza     |    PIEZAMET_SIMPLE .. PIEZAMET_MEDIO_PERFIL_EN_T
//     | cartelas       |--> cartelas_t        haunches          } each owned,
//     | canto          |--> alma_variable_t   variable depth    } NULL when
//     | separacion     |--> separacion_t      variable sep.     } the pair of
//     | rigid_alma     |--> rigidizadores_t   web stiffeners    } profile type
//     | sold_longit    |--> soldadura_t       longitudinal weld } and member
//     | platabanda     |--> platabanda_t      flange plates     } type does
//     | union_generica |--> uniongen_t        generic link      } not carry
//     | presillas      |--> presilla_t        batten plates     } it
//     | losa           |--> losahorm_t        concrete slab     }
//     | hormigon       |--> methorm_t         composite concrete}
//     +----------------+
//
// Invariant (pzmetstr_verifica_pieza): the pair of profile type and member
// type is allowed (pzmetdef) and each attribute is present exactly when the
// pair carries it.  The member owns its profile description and every
// attribute; copies are deep; pzmetstr_libera frees them all.
//
// Record (binary data file, inside the job and column files), version 9:
//     byte 9 | u16 tipo_pieza | profile description (descperf, version 1) |
//     10 blocks in field order, each a presence bool and, when present, the
//     attribute's own versioned block
// Still read: version 8 has a u16 profile type before the member type and
// a profile description of the old form; versions 3 to 7 one u16 combined
// code (pzmetstr_tipos_version_antigua) in place of both types; versions 3
// to 6 end after the batten-plate block.
//
// Where this module departs on purpose from the suite's description:
//   - a record of an unknown version, an undecodable old code, a pair the
//     table does not allow, attributes that do not match the pair, or a
//     profile that breaks its flange plates or separation were assertions
//     after which a half-valid member was built; here each is the file's
//     read error (the parts read are freed first), which refuses the job;
//   - a record of versions 3 to 8 whose description's type is not the one
//     its codes give is refused the same way, not built on the wrong profile.
#pragma once

#include <cstdint>
#include <cstdio>
#include "array.h"
#include "cantovar.h"
#include "cartela.h"
#include "descperf.h"
#include "losahorm.h"
#include "methorm.h"
#include "plat_base.h"
#include "plataban.h"
#include "presilla.h"
#include "pzmetdef.h"
#include "rigalma.h"
#include "separvar.h"
#include "soldlong.h"
#include "uniongen.h"

#define PIEZAMET_VERSION_FICHERO 9

struct miembro_metalico_t {
    descr_perfil_t *perfil;
    uint16_t tipo_pieza;
    cartelas_t *cartelas;
    alma_variable_t *canto;
    separacion_t *separacion;
    rigidizadores_t *rigid_alma;
    soldadura_t *sold_longit;
    platabanda_t *platabanda;
    uniongen_t *union_generica;
    presilla_t *presillas;
    losahorm_t *losa;
    methorm_t *hormigon;
};

/* ---------------------------------------------------------------- constructors */

// Takes ownership of the profile description and of the ten attributes
// (each may be NULL), then checks the invariant.
miembro_metalico_t *pzmetstr_crea(uint16_t tipo_pieza, descr_perfil_t *perfil, cartelas_t *cartelas,
                                  alma_variable_t *canto, separacion_t *separacion, rigidizadores_t *rigid_alma,
                                  soldadura_t *sold_longit, platabanda_t *platabanda, uniongen_t *union_generica,
                                  presilla_t *presillas, losahorm_t *losa, methorm_t *hormigon);
// Profile indice_perfil of series indice_serie of the job's series.
miembro_metalico_t *pzmetstr_crea_de_series(uint16_t tipo_pieza, const array_t *series_perfiles,
                                            uint16_t indice_serie, uint16_t indice_perfil, cartelas_t *cartelas,
                                            alma_variable_t *canto, separacion_t *separacion,
                                            rigidizadores_t *rigid_alma, soldadura_t *sold_longit,
                                            platabanda_t *platabanda, uniongen_t *union_generica,
                                            presilla_t *presillas, losahorm_t *losa, methorm_t *hormigon);
// A profile with a copy of its own real data.
miembro_metalico_t *pzmetstr_crea_independiente(uint16_t tipo_perfil, uint16_t tipo_pieza,
                                                const array_t *datos_perfil, cartelas_t *cartelas,
                                                alma_variable_t *canto, separacion_t *separacion,
                                                rigidizadores_t *rigid_alma, soldadura_t *sold_longit,
                                                platabanda_t *platabanda, uniongen_t *union_generica,
                                                presilla_t *presillas, losahorm_t *losa, methorm_t *hormigon,
                                                const array_t *series_perfiles);
// The default member of series *indice_serie (NULL: the first rolled,
// built-up or cold-formed series); NULL when no series qualifies.
miembro_metalico_t *pzmetstr_crea_de_series_por_defecto(const array_t *series_perfiles,
                                                        const uint16_t *indice_serie);
// A built-up I of the type's default data, web-stiffener record without stiffeners.
miembro_metalico_t *pzmetstr_crea_armada_por_defecto(const array_t *series_perfiles);
// The member a new steel piece gets; never NULL (series_perfiles may be NULL).
miembro_metalico_t *pzmetstr_crea_por_defecto(const array_t *series_perfiles);

/* ---------------------------------------------------------------- copy, release, comparison */

miembro_metalico_t *pzmetstr_copia(const miembro_metalico_t *pieza, array_t *series_perfiles);
void pzmetstr_libera(miembro_metalico_t *pieza);
BOOL pzmetstr_piezamet_iguales(const miembro_metalico_t *pieza1, const miembro_metalico_t *pieza2);

/* ---------------------------------------------------------------- checks */

BOOL pzmetstr_verifica_pieza(const miembro_metalico_t *pieza);
// Flange plates and separation against the profile's real data.
BOOL pzmetstr_perfil_y_atributos_compatibles(const miembro_metalico_t *pieza, const array_t *series_perfiles);
BOOL pzmetstr_verifica_pieza_con_series(const miembro_metalico_t *pieza, const array_t *series_perfiles);

/* ---------------------------------------------------------------- files */

// longitud_pieza: the member length the haunch checks use, or NULL.
void pzmetstr_graba(const miembro_metalico_t *pieza, array_t *series_perfiles, const double *longitud_pieza,
                    FILE *fichero);
// A damaged or foreign record is the file's read error.
miembro_metalico_t *pzmetstr_lee(array_t *series_perfiles, FILE *fichero, const double *longitud_pieza);
// Reads the combined code of a record of versions 3 to 7 and decodes it.
void pzmetstr_tipos_version_antigua(BYTE version, FILE *fichero, uint16_t *tipo_pieza, uint16_t *tipo_perfil,
                                    BOOL *crear_rigidizadores_alma);

/* ---------------------------------------------------------------- defined by pzmetopr */

// The member's batten plates (concrete) follow the code now loaded; the
// warning shows once a shared flag.
void pzmetopr_actualiza_norma_acero(miembro_metalico_t *pieza, BOOL *avisado);
void pzmetopr_actualiza_norma_hormigon(miembro_metalico_t *pieza, BOOL *avisado);
