// oplistad.h - the listings row of the floor mode: a box of the listing
// kinds that make sense for the job as it stands, the chosen one run, and
// the box again until it is cancelled.
//
// The box is built anew on each turn from small availability tests of the
// job (oplistad_*; those about the groups' floors read them from the
// floor-group selector without making them current), in a fixed order,
// each row a text of the floor catalog UNIDIR (U), of the listings catalog
// INFO_LIS (I) or of ENTPIL2 (E) and the code of the listing:
//     U 289   8  the job data (always)
//     U 282   1  envelope sheets, frame by frame: the job's beam weights
//                files are in its temporary folder and some group has a
//                listable alignment (not a wall beam on a strip footing)
//     U 657   2  the beam reinforcement listing: the job has stored frames
//     U 308  11  the beam measurement (mvg.h): the same
//     U 960  12  the joist listing (listforj.h): the current floor has a
//                panel that is no opening
//     I 86   21  the hollow-core listing: some group has a hollow-core
//                panel and every hollow-core panel has its pieces typed
//     I 102  22  the hollow-core negative bars (lstarfce.h): row 21 holds
//                and every hollow-core alignment of the job has its bars
//     U 284   3  label sheets, frame by frame: stored frames and a group
//                with a listable alignment
//     U 285   4  the beam label listing: stored frames and some group
//     U 287   6  the slab meshes (lsma.h): going through groups 1 on, some
//                floor's mesh files all open before one floor's do not
//     U 288   7  the floor measurement (medivig.h): stored frames
//     U 512  13  the quantities table (medivig.h): stored frames
//     U 1408 17  the slab results by alignments: the slab results slots
//                are filled and the job's results complete
//     U 1409 18  the slab results by meshes: the same
//     U 1536 20  the slab results by alignments of the code: row 17 holds
//                and the concrete code is 3, 5, 6 or 7 (1, 2, 4 leave it out)
//     E 462  10  the column listings: the job is calculated with results and
//                has columns, shear walls or walls
//     E 1250 14  the wind forces per floor: the job has wind data
//     E 1447 15  the modal participation: its coefficients were computed
//     E 839  16  the global stability: its results were computed
//     U 1433 19  the base plates: a column on the foundation is of steel
//     U 1560  5  the inclined-beam forces: "VIGINC.TXT" in the results folder
// Code 9 is never offered.
//
// States (s_opl_estado): 0 the next call shows the box; 1 and 3 the frame
// selection of the envelope or the label sheets runs (selport.h) until it
// answers -1; 2 the beam reinforcement listing and 4 the label listing
// were accepted in their dialogs: with groups chosen they are listed at
// once and the option ends, without them the user picks beam alignments on
// the floor (avi.h) and, when picking ends with some picked, they are
// listed and the box comes back.  Leaving the option in any state closes
// what the state opened (the output, the label file, the picked list, the
// frame selection).  The listing-in-progress flag is set while the option
// runs (opl_listado_en_curso).
//
// Departures, faults mended:
//   - rows 17, 18 and 20 were offered only under row 6, whose test reads
//     the panels' mesh numbers; a whole calculation leaves those as the
//     user left them (none on a job never split into meshes), so the slab
//     results just calculated could not be listed; the rows ask for the
//     slab result files alone, which is all their listings read;
//   - the alignments were rebuilt on every call while the picked list held
//     pointers into them, so the highlights and the listing read freed
//     records; here they are rebuilt once before picking starts, and the
//     picked ones are handed to the listing by number, looked up again in
//     the floor's alignments;
//   - "VIGINC.TXT" had its existence asserted when printed, after the box
//     was built; a file gone by then is reported and the box comes back;
//   - the listing run by groups gave back a floor that had to be the
//     caller's; the operation takes the floor current at the end and, when
//     it is not the one it started on, ends without using the old one.
#pragma once

#include "obra.h"

struct planta_uni_t;
struct vplan_salida_t;

#define OPL_MAX_FILAS 22

// The box's rows: the text shown and the code returned.
typedef struct {
    int16_t numFilas;
    int16_t codigo[OPL_MAX_FILAS];
    char texto[OPL_MAX_FILAS][100];
} opl_filas_t;

// The states of the operation.
enum { OPL_CAJA = 0, OPL_SEL_ENVOLVENTES = 1, OPL_ARMADO_PENDIENTE = 2, OPL_SEL_ETIQUETAS = 3, OPL_ETIQUETAS_PENDIENTES = 4 };

#define OPL_TEXTO_FALTA_FICHERO 2931       // a file not found (its name follows)
#define OPL_TEXTO_PLANTA_CAMBIADA 2932     // the floor changed under the listing

// The menu handler (event, menu row or -1 when the user leaves, floor):
// -1 when the option ends, 0 to be called again.
int opl_operacion_listados(char tecla, int fila, void *planta);
// The box for the job: the code of the chosen row, -1 when cancelled.
int opl_elige_listado(void *planta);
// The option's end: the listing-in-progress flag cleared.
void opl_fin_operacion(void);
int opl_estado(void);
BOOL opl_listado_en_curso(void);
// The floor drawing's call after a full drawing: the alignments picked so
// far highlighted again (nothing when none is being picked on that floor).
void opl_dibuja_seleccion(struct vplan_salida_t *salida, struct planta_uni_t *planta);

// The first call of a code chosen in the box: -1 the option ends, 0 to be
// called again (the box again, or the state the code started).
int opl_ejecuta_listado(int codigo, char tecla, struct planta_uni_t *planta);

// The rows the box offers for a job, in order.
void opl_filas_listados(obra_t *obra, opl_filas_t *filas);

// The floor of group g for a question, without making it current (the
// selector's held floor; in the one-group mode a copy that
// oplistad_suelta_planta frees).
struct planta_uni_t *oplistad_planta_grupo(uint16_t g);
void oplistad_suelta_planta(struct planta_uni_t *planta);

// The availability tests.
BOOL oplistad_hay_listados_pilares(obra_t *obra);
BOOL oplistad_hay_viento(const obra_t *obra);
BOOL oplistad_hay_pesos_vigas(const obra_t *obra);       // barra.pes and entrebar.pes
BOOL oplistad_hay_alineaciones(void);                    // a listable alignment in some group
BOOL oplistad_hay_mallas(void);                          // slab meshes with their results
BOOL oplistad_hay_panyos(struct planta_uni_t *planta);       // a panel that is no opening
BOOL oplistad_hay_alveoplacas(void);                         // hollow-core, every piece typed
BOOL oplistad_hay_negativos_alveoplacas(void);               // hollow-core alignments with bars
BOOL oplistad_hay_resultados_losas(const obra_t *obra);      // the slab results slots and files
BOOL oplistad_hay_participacion(const obra_t *obra);
BOOL oplistad_hay_estabilidad(const obra_t *obra);
BOOL oplistad_hay_pilares_acero(const obra_t *obra);     // of group 0
BOOL oplistad_hay_vigas_inclinadas(const obra_t *obra);  // VIGINC.TXT

// Prints "VIGINC.TXT" of the job's results folder on the output the user
// chooses (default "ESFVINC.TXT" in the temporary folder); CIERTO when printed.
BOOL opl_imprime_vigas_inclinadas(const obra_t *obra);
