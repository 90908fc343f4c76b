// mvg.h - the beam measurement: the reinforcing steel of every stored beam
// frame of the job, weighed span by span, and its listing.
//
// The measurement reads span records (etv_tramo_t, etv.h) from the job's
// frame file or, with SI_BASIC set, from the older reinforcement file
// (favl.h), and keeps in memory, between mvg_CargarDatosVigas and
// mvg_LiberarDatosVigas (both the module's):
//
//   groups 0..numGrupos       name, frames, equal floors (1 for group 0)
//     frames                  complex flag, spans
//       spans                 support names, kind - 5, continuity key,
//                             lattice length (m), concrete (m3),
//                             kg by bar kind [5], kg by steel used [nac]
//   steels used               distinct bar sizes told apart by area, in
//                             order of first use; the listing's columns
//                             follow them sorted by ascending area
//   summary                   per group: kg by steel-and-diameter code
//
// Bar kinds: 0 top bars, 1 bottom bars, 2 erection bars, 3 skin bars, 4
// stirrups and ties.  A steel-and-diameter code is steel index x 16 +
// diameter index.  Weights are kg rounded to 0.01 (7.85 t/m3).
//
// The covers of the hoops come from the frame file's options record (set 0
// the beams', set 1 the foundation beams'): c0 the top cover, c12 the two
// side covers added; the hook is the first value of the beam drawing
// options in bar diameters; the longest bar the options' LongMaxBarras.
//
// Departures, each for a fault:
//   - loading set the program's comparison precision to 1e-6 for good, so
//     every tolerant comparison of the program used it after one listing:
//     the measurement compares with its own 1e-6 and leaves the program's
//     precision alone;
//   - the per-size totals held 16 values and a span with a 17th size wrote
//     past them: every per-size array is sized by the steels used;
//   - a code whose steel or diameter lies beyond the materials data was
//     used as an index: such a bar is not weighed and its span is marked as
//     measured incompletely, which a note after its group tells;
//   - a hoop over a section smaller than its covers, a zone of length 0
//     (counted as one set) or of negative length, a non-positive bar length
//     gave a negative or spurious weight that was added anyway: they weigh
//     0, and the span is marked incomplete;
//   - without the options archive ARCHIVO.DAT reading the drawing options
//     ends the program: the hook then takes the options' defaults.
//
// The weights of the summary carry the beams' waste percentage of the
// installation (mermas.h), read when the measurement is loaded.
//
// Not built yet: the listing selection dialog (the listing and its span
// detail option are both printed, as that dialog starts them marked).
#pragma once

#include <cstdint>
#include <vector>
#include "etv.h"
#include "obra.h"
#include "plat_base.h"
#include "vimpr.h"

struct etv_tramo_t;

#define MVG_TIPOS 5
#define MVG_PRECISION 1e-6
#define MVG_CATALOGO_U "/usr/VELK/BRALDEN/UNIDIR"
#define MVG_CATALOGO_E "/usr/VELK/Q8W/ENTPIL2"
#define MVG_MSG_COMPLEJOS 1557     // U: the complex frames of a group (%s)
#define MVG_MSG_NOTA_COMPLEJOS 1558
#define MVG_MSG_INCOMPLETOS 1561   // U: frames measured incompletely (%s)
#define MVG_MSG_SIN_FUENTE 1563    // U: the beam reinforcement cannot be read

/* ---------------------------------------------------------------- the measured job */

typedef struct {
    char *nombreOrg, *nombreExt;
    int8_t tipo;              // span kind - 5
    int16_t claveVano;
    double longCelosias;      // m
    double volHormigon;       // m3
    double kgTipo[MVG_TIPOS];
    int32_t nac;
    double *kgAcero;          // [nac], by steel used
    BOOL incompleto;          // some bar could not be weighed
} mvg_vano_t;

typedef struct {
    uint16_t numVanos;
    mvg_vano_t *vano;
} mvg_portico_t;

typedef struct {
    char *nombre;
    uint16_t numPorticos, numPlantas;
    uint16_t *complejos;      // [numPorticos]
    mvg_portico_t *por;       // [numPorticos]
} mvg_grupo_t;

typedef struct {
    uint16_t numGruposMed;
    mvg_grupo_t *gr;
} mvg_vigas_t;

/* ---------------------------------------------------------------- loading */

// Measures every frame of the job; 1 loaded, 0 when the older source
// cannot be opened (nothing left loaded).
int mvg_CargarDatosVigas(obra_t *obra);
void mvg_LiberarDatosVigas(void);
BOOL mvg_DatosCargados(void);

// The steps of the loading, for a source the caller reads: the settings
// and the empty groups; the frames of a group; one frame's spans (claves
// the continuity keys, NULL for none); the end (steels sorted).
void mvg_IniciaCarga(obra_t *obra);
void mvg_PonPorticosGrupo(uint16_t g, uint16_t numPorticos);
void mvg_MidePortico(uint16_t g, uint16_t p, const struct etv_tramo_t *vanos, const int16_t *claves, uint16_t numVanos);
void mvg_TerminaCarga(void);
// The span records of frame p (from 1) of group g from the open source:
// the frame file, or with basico the older reinforcement file (claves, when
// given, then takes the spans' continuity keys).  Empty when it cannot be read.
std::vector<etv_tramo_t> mvg_VanosPortico(uint16_t g, uint16_t p, BOOL basico, std::vector<int16_t> *claves);

// The measured data (loaded).
const mvg_vigas_t *mvg_Vigas(void);
uint16_t mvg_NumAceros(void);
const char *mvg_NombreAcero(uint16_t i);       // by steel-used index
uint16_t mvg_OrdenAcero(uint16_t k);           // k-th steel by ascending area

/* ---------------------------------------------------------------- span quantities */

double mvg_VolumenHormigon(const struct etv_tramo_t *etv);    // m3, to 0.01
double mvg_LongitudCelosias(const struct etv_tramo_t *etv);   // m, to 0.01
// Hoop length in cm (forma 1 closed, n nested; 3 a single leg) over d1, d2
// (cm) of a bar of diam mm with cover set 0 or 1 (loaded settings); 0
// when the section leaves no room inside the covers.
int32_t mvg_LongitudCerco(int32_t d1, int32_t d2, double diam, int forma, int n, int cobertura);

/* ---------------------------------------------------------------- steel for other listings */

// One floor of each group 0..numGrupos, loading and freeing the data
// itself; the caller frees the array (mem_free).
double *mvg_KilosAceroVigasGrupos(obra_t *obra, int redondeoFinal);
double mvg_KilosAceroVigasGrupo(uint16_t g, const obra_t *obra, int redondeoFinal);
// Frame p (from 0) of group g, waste included, unrounded.
double mvg_KilosPortico(uint16_t g, uint16_t p, uint16_t *complejo);
// The waste factor (1 + percentage / 100) the weights are multiplied by.
void mvg_PonFactorMermas(double factor);   // loading sets it from the beams' waste

/* ---------------------------------------------------------------- the listing */

// The listing operation: output chosen (default the job's name with
// extension "mvg"), measured, printed; the print result.
int mvg_ListadoMedicionVigas(obra_t *obra);
// Prints the loaded measurement on salida (a print job of its own);
// detalleVanos prints every span.
BOOL mvg_ImprimeMedicion(vimpr_salida_t *salida, vimpr_datos_t *datos, obra_t *obra, BOOL listaMarcada,
                         BOOL detalleVanos);
