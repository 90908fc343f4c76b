// undoredo.h - the undo and redo stack of the model's edits.
//
// Every edit the user can undo is bracketed: unre_antes_de_accion before
// it, unre_despues_de_accion after it, each with the data edited, a type
// number and the action's message text ("#n#" tokens).  The stack keeps
// whole snapshots made by a provider registered once (copy, free, compare,
// install); undo and redo hand an older or newer snapshot to the provider's
// install callback.  The stack never looks inside the data; the type number
// tells the provider which of its kinds a snapshot holds.
//
// Record: one PilaUndoRedo for the run (unre_crea .. unre_libera), module
// state.  Its three arrays have numAcciones + 1 slots:
//
//     slot:   0        1        2     ...  indice  ...  ultimo
//             [A0]     [A1]     [B0]       [B1]         [B2]
//              run of type A     run of type B
//                                          live data   redo tail above
//
// A run of n actions of one type holds n + 1 snapshots (the before-snapshot
// of each action is the after-snapshot of the previous one of that type);
// undo and redo move indice within a run and step over the boundaries.  The
// stack owns every snapshot (freed by the provider's destruir) and every
// text; indice and ultimo are -1 when it is empty.  When the arrays are full
// the oldest snapshot goes.
//
// Settings: /usr/VELK/BRALDEN/UNDOREDO.CFG, a text data file, replaced
// whole (temporary file, then rename) when the settings dialog is accepted:
//
//     1<TAB>; Version del fichero
//     CIERTO                          (stack on; FALSO off)
//     ; Activar undo redo
//     5<TAB>; Numero de acciones guardadas     (1 to 20)
//
// A missing file gives an active stack of 5 actions; a number outside 1..20
// keeps 5, with a warning.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define UNRE_FICHERO "/usr/VELK/BRALDEN/UNDOREDO.CFG"
#define UNRE_ACCIONES_DEFECTO 5
#define UNRE_MAX_ACCIONES 20

typedef void *(*unre_copiar_t)(void *dato, int32_t tipo);
typedef void (*unre_destruir_t)(void *copia, int32_t tipo);
typedef int (*unre_comparar_t)(void *guardado, void *dato, int32_t tipo);   // 0 when they differ
// Installs nuevo as the live data (taking it over); reemplazado stays the stack's.
typedef int (*unre_tratar_t)(void *nuevo, void *reemplazado, int32_t tipo, void *valor);

typedef struct PilaUndoRedo_t {
    BOOL activado;          // the stack records actions
    uint16_t numAcciones;   // capacity; the arrays have numAcciones + 1 slots
    int16_t indice;         // slot matching the live data; -1 empty
    int16_t ultimo;         // last occupied slot; -1 empty
    void **dato;            // snapshots, owned
    int32_t *tipo;          // type of each slot
    char **texto;           // expanded action texts, owned
    char *ultimo_texto;     // text of the open action; NULL between actions
} PilaUndoRedo_t;

// --- the stack of the run ---
void unre_crea(void);                // reads UNDOREDO.CFG
void unre_libera(void);
const PilaUndoRedo_t *unre_pila(void);   // NULL before unre_crea
void unre_registra_funciones(unre_copiar_t copiar, unre_destruir_t destruir, unre_comparar_t comparar,
                             unre_tratar_t tratar, void *valor);

// --- the bracket of an edit ---
void unre_antes_de_accion(void *dato, int32_t tipo, const char *texto);
void unre_despues_de_accion(void *dato, int32_t tipo, const char *texto);
// Closes an open bracket whose edit did nothing: no step is recorded, and
// the before-snapshot it pushed, when it began a run, is dropped.
void unre_anula_accion(void);

// --- undo and redo ---
BOOL unre_posible_UNDO(void);
BOOL unre_posible_REDO(void);
void unre_deshacer(void);
void unre_rehacer(void);
const char *unre_texto_UNDO(void);   // the stack's own strings
const char *unre_texto_REDO(void);

// --- emptying and switching ---
void unre_vacia_pila(void);
void unre_desactiva(void);           // empties and stops recording
void unre_activa(void);

// --- settings ---
// The settings command: the dialog (through the shell's hook), then the
// stack resized or emptied and UNDOREDO.CFG rewritten when accepted.
void unre_opciones(void);
// Writes UNDOREDO.CFG with the two values (numAcciones in 1..20).
void unre_graba_configuracion(BOOL activado, uint16_t numAcciones);
