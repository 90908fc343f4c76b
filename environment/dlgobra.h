// dlgobra.h - the job file dialog: the jobs of one folder with their titles,
// moving between drives and folders, and opening, starting, copying,
// deleting and sending a job.
//
// The dialog knows nothing of the job format: the caller hands it the job
// extension and three callbacks, one that lists a job's files (dfobra.h),
// one that reads a job's title (and says whether a file is a job at all)
// and one that asks for a new job or for the destination of a copy.
//
// Lines: one array holds the folder lines first (".." first below a drive
// root) and the job lines after them; nfiles lines in all, the last nfichmtl
// of which are jobs.  Job line i of the job list is entry nfiles - nfichmtl
// + i of the array; every action on the selected job uses that offset.
//
// Dialog 1111 of the ENTORNO set:
//     item  0 text     the listed folder
//           1 list     jobs: name and title (29 characters shown)
//     4, 5, 6 radio    sort by name, by title, by date (newest first)
//     7 open  8 new  9 copy  10 delete  11 send  12 delete the secondary files
//          14 image    first image of DISQUETE.MMN
//          15 list     folders (double click enters)
//          17 pop-up   the drives of the drive table
// State kept between openings: the last folder, the last job name and the
// extension.  Everything else lives for one opening; one dialog at a time.
// What an opening holds is freed at its end, and at the program's end when
// the program ends while the dialog runs.
#pragma once

#include <cstdint>

#include "dfobra.h"
#include "dialogos.h"
#include "discos.h"
#include "plat_base.h"

#define DFICH_DIALOGO_OBRAS 1111
#define DFICH_NUM_UNIDADES 27
#define DFICH_MMN_DISCO "/usr/VELK/BRALDEN/DISQUETE.MMN"   // item 14: its first image

enum { DFICH_NADA = 0, DFICH_ABIERTA = 1, DFICH_NUEVA = 2, DFICH_COPIADA = 3 };
enum { DFICH_ORDEN_NOMBRE = 4, DFICH_ORDEN_TITULO = 5, DFICH_ORDEN_FECHA = 6 };

struct linea_obra_t {
    int16_t es_directorio;   // 1 a folder line, 0 a job line
    char nombre[14];         // file name without extension, or the folder's name
    char *nobra;             // the title (a single blank for folders); owned
    int32_t fecha;           // modification time of the file; 0 for folders
};

// Non-zero when `fichero` is a job of the caller's kind; fills titulo (at most tam bytes).
typedef int16_t (*dfich_func_titulo_t)(const char *fichero, int16_t tam, char *titulo);
// nueva 1: a new job (ruta holds the listed folder); 0: a copy (ruta the
// selected job's full path, titulo its title, unidad the current drive,
// 0-based).  Non-zero to go on, ruta the full path of the new job or copy.
typedef int16_t (*dfich_func_nueva_t)(char *ruta, int16_t tam, char *titulo, int16_t *unidad, int16_t nueva);

// Runs the dialog; see above.  ruta (260 bytes) holds the folder to start in
// and receives the chosen folder; nombre (256 bytes) the job name without
// extension; titulo (m_tamComent bytes) its title.  Those three (each may be
// NULL) are written only for DFICH_ABIERTA and DFICH_NUEVA.  offsetTitulo is
// where a job file keeps its title, or -1.  Returns the result code.
int16_t dfich_SeleccionaObra(const char *ext, char *ruta, char *nombre, int16_t m_tamComent, char *titulo,
                             dfich_func_ficheros_t FuncFicherosObra, dfich_func_titulo_t FuncLeeTituloObra,
                             dfich_func_nueva_t FuncNuevaObra, int32_t offsetTitulo);

// The drive table of the open dialog.
const dsc_tabla_unidades_t *dfich_TablaDiscos(void);
// Takes the process's current drive as the dialog's current drive.
void dfich_FijaUnidadActual(void);
// Copies the selected job (origin name without extension in the listed
// folder) to destPath (full path with extension) on the drive at posDisco of
// the drive table, then fills the lists again.  CIERTO when copied.
BOOL dfich_CopiaObra(const char *nombreOrg, const char *destPath, int16_t posDisco, const char *titulo);

// ---- the open dialog's lines and actions (the item functions call these;
// tests drive the dialog through them from its event function)
int16_t dfich_NumObras(void);
int16_t dfich_NumCarpetas(void);
const linea_obra_t *dfich_LineaObra(int16_t i);
const linea_obra_t *dfich_LineaCarpeta(int16_t i);
const char *dfich_CarpetaListada(void);
int16_t dfich_ObraActual(void);            // -1 none
void dfich_PonObraActual(int16_t i);
void dfich_PulsaOrden(int16_t boton);      // items 4, 5, 6
void dfich_PulsaBoton(int16_t item);       // items 7 to 12
void dfich_EntraCarpetaLista(int16_t i);   // double click on folder line i
void dfich_CambiaUnidad(int16_t pos);      // drive table position chosen in item 17
// Forgets the last folder and job name (as at the program's start; tests).
void dfich_OlvidaUltimaObra(void);
// The dialog's event function for a test run (NULL: none).
void dfich_PonFuncionDialogo(dlg_func_t func);
