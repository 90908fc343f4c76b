// selobra.h - leaving the open job for another one or for a new one, the
// group files that follow inserted and deleted groups, and restoring a job
// from the jobs archive.
//
// The switch (selobra_cambia_obra) runs the job file dialog on the default
// job folder.  While the dialog is open a second job record of the module,
// m_obraNueva, holds a job created from the dialog (its nombre is empty
// until then).  When the user chooses a job, the open one is saved (when it
// has a name) and freed, and the chosen one takes its place: the created
// record moved into the caller's record (its point set rebound to it), or
// a fresh record read from the chosen main job file.
//
// Rules that hold after the switch, whatever the user did:
//   - cancelling leaves the open job as it was, its materials read again;
//   - a new job whose main file already exists is created only after the
//     user said yes to ENTORNO #664#; on no nothing changes;
//   - a chosen job whose file cannot be read is reported (ENTORNO #235#),
//     the job that was open is read again and the answer is FALSO;
//   - the new job's data, results and temporary folders are emptied; the
//     switch writes no file of the new job.
//
// Group files of group g: GR%03u.PLN in the job's data folder and GR%03u.FUS
// in its temporary folder.  Each operation handles each file only when it
// exists; a failed delete or move is a failed check.  The copy record is the
// caller's, handed on unread (the file copy needs none here).
//
// The dialog of the environment is reached through a pointer the tests may
// replace (selobra_pon_dialogo_obras); NULL puts the environment's back.
#pragma once

#include <cstdint>

#include "dlgobra.h"
#include "plat_base.h"

#include "obrafich.h"

struct obra_t;

// What a reader of the job file throws for a record this program cannot
// read: the job is refused, never half read.  servicio names the reader;
// NULL for a damaged record, whose read error has already been reported.
struct vdef_obra_rehusada_t {
    const char *servicio;
};

// ---- reading a job
// The text of the refusal's box.
#define SELOBRA_NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"
enum {
    SELOBRA_NO_LEIDA = 0,    // the reader answered FALSO (no such file)
    SELOBRA_LEIDA = 1,
    SELOBRA_REHUSADA = 2,    // refused (said): the record an empty job of its kind
};
// A reader of the record: obra_lee, obra_abre_ultima_obra.
typedef BOOL (*selobra_lector_t)(struct obra_t *obra, obra_mostrar_fichero_t mostrar_fichero);
// Runs lector (NULL: obra_lee) on the record; one of SELOBRA_*.
int selobra_lee_obra(struct obra_t *obra, obra_mostrar_fichero_t mostrar_fichero, selobra_lector_t lector);

// ---- the switch
BOOL selobra_cambia_obra(struct obra_t *obra);   // CIERTO when another job is open
// The materials, cold-formed and rolled steels of the record's codes and,
// for a structure job, its combination groups and hypotheses.
void selobra_carga_materiales(struct obra_t *obra);
void selobra_graba_si_tiene_nombre(struct obra_t *obra);
// Deletes every file of the data, results and temporary folders of the job.
void selobra_borra_carpetas(const char *path);
// New string: the drive and folder of the job's main file ("" when none).
char *selobra_carpeta_obra(const struct obra_t *obra);

// ---- group files
void selobra_borra_grupo(const struct obra_t *obra, uint16_t grupo);
void selobra_mueve_grupo(void *copia, const struct obra_t *obra, uint16_t desde, uint16_t hasta);
void selobra_copia_grupo(void *copia, const struct obra_t *obra, uint16_t desde, uint16_t hasta);
// Room for b new groups after group g: groups numGrupos down to g + 1 move by b.
void selobra_desplaza_grupos(void *copia, const struct obra_t *obra, uint16_t g, uint16_t b);
// Group g's files go; groups g + 1 .. numGrupos move down by one.
void selobra_cierra_hueco_grupo(void *copia, const struct obra_t *obra, uint16_t g);

// ---- restoring from the jobs archive (dgobrasd.h lists the archive)
// The checks, the archive dialog, the import and the copies of the job's
// floor files; CIERTO when a job was restored (the job must have structure).
// A failed import reads the job that was open again.
BOOL selobra_recupera_obra(struct obra_t *obra);
// Imports the archive job nombre (8 characters) of drive unidad ("X:") into
// the record, whose nombre is then its main file path in the default
// folder, and copies its files (every disk of a diskette job).  The
// records come from the mode's reader (entpil.h's sdq_importa_obra_antigua):
// without it "not available" is said; when it cannot bring the job over
// (said by it) the record is made empty again and nothing is copied.  FALSO
// in both cases.
BOOL selobra_importa_de_archivo(struct obra_t *obra, const char *nombre, BOOL modo, const char *unidad,
                                BOOL disquete);

// ---- test seams
typedef int16_t (*selobra_dialogo_obras_t)(const char *ext, char *ruta, char *nombre, int16_t tamComent,
                                           char *titulo, dfich_func_ficheros_t FuncFicherosObra,
                                           dfich_func_titulo_t FuncLeeTituloObra, dfich_func_nueva_t FuncNuevaObra,
                                           int32_t offsetTitulo);
void selobra_pon_dialogo_obras(selobra_dialogo_obras_t dialogo);
