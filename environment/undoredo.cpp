// undoredo.cpp - the undo and redo stack.
#define MODULO_FUENTE "undoredo (ENTORNO)"
#include "undoredo.h"

#include <cstdio>

#include "entganch.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

// Records edits as typed snapshots in three parallel arrays and moves the cursor indice over them
// to undo and redo. unre_crea comes first and the callbacks are registered after it, because it
// clears them. Opening a bracket pushes a before-snapshot only when the stack is empty or the top
// slot has another type; closing it pushes the after-snapshot. Both go through apila, which cuts
// the redo tail or evicts the oldest slot. Undo and redo give the provider a fresh copy, so the
// stack's own snapshots stay put for later moves.
#define VERSION_ACTUAL_FICHERO 1

static PilaUndoRedo_t *PilaUndoRedo = NULL;
static unre_copiar_t unre_copiar_dato = NULL;
static unre_destruir_t unre_destruir_dato = NULL;
static unre_comparar_t unre_comparar_dato = NULL;
static unre_tratar_t s_tratar = NULL;
static void *s_valor = NULL;

// ---------------------------------------------------------------- settings file

static void lee_configuracion(BOOL *activado, uint16_t *numAcciones)
{
    *activado = CIERTO;
    *numAcciones = UNRE_ACCIONES_DEFECTO;
    FILE *f = lc_fopen_si_existe(UNRE_FICHERO, "rb");
    if (f == NULL)
        return;
    // The reads must follow the order in which unre_graba_configuracion writes: version, switch,
    // number. A file with a higher version is left unread and both defaults stand.
    const uint16_t version_fichero = txt_lee_ushort_ln(f);
    ASERTO(version_fichero <= VERSION_ACTUAL_FICHERO);
    if (version_fichero <= VERSION_ACTUAL_FICHERO) {
        const BOOL a = txt_lee_bool(f);
        const int n = txt_lee_int(f);
        *activado = a;
        if (n >= 1 && n <= UNRE_MAX_ACCIONES)
            *numAcciones = (uint16_t)n;
        else
            // A number the arrays cannot be sized by: the default stays.
            aviso_interno("%s: numero de acciones %d fuera de 1 a %d; se guardan %d", FALSO, UNRE_FICHERO, n,
                          UNRE_MAX_ACCIONES, UNRE_ACCIONES_DEFECTO);
    }
    lc_fclose(f);
}

void unre_graba_configuracion(BOOL activado, uint16_t numAcciones)
{
    ASERTO(numAcciones > 0 && numAcciones <= 20);
    // Rejected values return before the disk is touched, so the existing settings file stays as it
    // was.
    if (numAcciones == 0 || numAcciones > UNRE_MAX_ACCIONES)
        return;
    vdir_crea_directorios_de_fichero(UNRE_FICHERO);
    char *temporal = NULL;
    // The values go to a temporary file whose name comes back in temporal; the closing call needs
    // that name to replace the settings file, so it is released only afterwards.
    FILE *f = fich_abre_temporal(UNRE_FICHERO, "wb", &temporal);
    txt_graba_ushort(VERSION_ACTUAL_FICHERO, f);
    txt_graba_comentario("Version del fichero", f);
    txt_graba_bool(activado, f);
    txt_graba_comentario("Activar undo redo", f);
    txt_graba_ushort(numAcciones, f);
    txt_graba_comentario("Numero de acciones guardadas", f);
    fich_cierra_sustituyendo(f, temporal, UNRE_FICHERO);
    cad_libera(temporal);
}

// ---------------------------------------------------------------- slots

static void crea_arrays(uint16_t n)
{
    // Overwrites the array pointers without freeing them, so older arrays must have gone through
    // libera_arrays. The extra slot holds the before-snapshot of the first action: 5 actions of
    // one type need 6 snapshots, in slots 0 to 5.
    PilaUndoRedo->numAcciones = n;
    PilaUndoRedo->dato = (void **)mem_calloc((size_t)n + 1, sizeof(void *));
    PilaUndoRedo->tipo = (int32_t *)mem_calloc((size_t)n + 1, sizeof(int32_t));
    PilaUndoRedo->texto = (char **)mem_calloc((size_t)n + 1, sizeof(char *));
    PilaUndoRedo->indice = -1;
    PilaUndoRedo->ultimo = -1;
}

static void libera_arrays(void)
{
    // Frees the arrays but not the snapshots and texts they point to; unre_vacia_pila has to run
    // first, while the slots can still be reached.
    mem_free(PilaUndoRedo->dato);
    mem_free(PilaUndoRedo->tipo);
    mem_free(PilaUndoRedo->texto);
    PilaUndoRedo->dato = NULL;
    PilaUndoRedo->tipo = NULL;
    PilaUndoRedo->texto = NULL;
}

static void destruye_slot(int i)
{
    // Releases the contents of one slot and leaves indice and ultimo alone; the caller adjusts
    // them. The provider needs the slot's type to know what it is freeing.
    ASERTO(unre_destruir_dato != NULL);
    ASERTO(PilaUndoRedo->dato[i] != NULL);
    if (unre_destruir_dato != NULL && PilaUndoRedo->dato[i] != NULL)
        unre_destruir_dato(PilaUndoRedo->dato[i], PilaUndoRedo->tipo[i]);
    PilaUndoRedo->dato[i] = NULL;
    if (PilaUndoRedo->texto[i] != NULL)
        cad_libera(PilaUndoRedo->texto[i]);
    PilaUndoRedo->texto[i] = NULL;
}

static void destruye_desde(int desde)
{
    // The loop is bounded by ultimo, so callers lower ultimo only after this call. On an empty
    // stack ultimo is -1 and nothing happens.
    for (int i = desde; i <= PilaUndoRedo->ultimo; i++)
        destruye_slot(i);
}

// Pushes a snapshot of dato with its expanded text, which the slot takes over.
static void apila(void *dato, int32_t tipo, char *expandido)
{
    PilaUndoRedo_t *p = PilaUndoRedo;
    ASERTO(unre_copiar_dato != NULL);
    if (unre_copiar_dato == NULL) {
        // The text belongs to this function from the call on, so it is released here too, when no
        // slot takes it.
        cad_libera(expandido);
        return;
    }
    int nuevo;
    if (p->indice < p->ultimo) {
        // A new action after some undos cuts the redo tail.
        for (int i = p->indice + 1; i <= p->ultimo; i++)
            destruye_slot(i);
        // With indice 1 and ultimo 4, slots 2 to 4 have been destroyed and the new snapshot goes
        // into slot 2.
        nuevo = p->indice + 1;
    } else if (p->ultimo == (int)p->numAcciones) {
        // Full: the oldest snapshot goes and every slot moves down one.
        destruye_slot(0);
        // With a capacity of 5, slots 1 to 5 move to 0 to 4. Only pointers move, no snapshot is
        // copied.
        for (int i = 0; i < (int)p->numAcciones; i++) {
            p->dato[i] = p->dato[i + 1];
            p->tipo[i] = p->tipo[i + 1];
            p->texto[i] = p->texto[i + 1];
        }
        // The top slot still holds the pointers just moved down; clearing them leaves each
        // snapshot and text with a single owner.
        p->dato[p->numAcciones] = NULL;
        p->texto[p->numAcciones] = NULL;
        // In this branch indice equals ultimo, the last slot, which the shift has just vacated, so
        // the cursor keeps its value. A change of type costs an extra slot: with a capacity of 5
        // and types that alternate, the 6 slots hold 3 actions.
        nuevo = p->indice;
    } else {
        nuevo = p->indice + 1;
    }
    p->dato[nuevo] = unre_copiar_dato(dato, tipo);
    p->tipo[nuevo] = tipo;
    p->texto[nuevo] = expandido;
    p->ultimo = (int16_t)nuevo;
    p->indice = (int16_t)nuevo;
}

static void actualiza_botones(void)
{
    if (entg_ganchos()->actualiza_undo_redo != NULL)
        entg_ganchos()->actualiza_undo_redo();
}

// ---------------------------------------------------------------- the stack

void unre_crea(void)
{
    ASERTO(PilaUndoRedo == NULL);
    if (PilaUndoRedo != NULL)
        return;
    PilaUndoRedo = (PilaUndoRedo_t *)mem_calloc(1, sizeof(PilaUndoRedo_t));
    uint16_t n;
    lee_configuracion(&PilaUndoRedo->activado, &n);
    crea_arrays(n);
    PilaUndoRedo->ultimo_texto = NULL;
    unre_copiar_dato = NULL;
    unre_destruir_dato = NULL;
    unre_comparar_dato = NULL;
    s_tratar = NULL;
    s_valor = NULL;
}

void unre_libera(void)
{
    ASERTO(PilaUndoRedo != NULL);
    if (PilaUndoRedo == NULL)
        return;
    // Emptying needs the arrays, the registered destruir and the record itself, so it precedes
    // both frees.
    unre_vacia_pila();
    libera_arrays();
    // Still set when a bracket was left open; emptying the stack does not release it.
    if (PilaUndoRedo->ultimo_texto != NULL)
        cad_libera(PilaUndoRedo->ultimo_texto);
    mem_free(PilaUndoRedo);
    PilaUndoRedo = NULL;
}

const PilaUndoRedo_t *unre_pila(void) { return PilaUndoRedo; }

void unre_registra_funciones(unre_copiar_t copiar, unre_destruir_t destruir, unre_comparar_t comparar,
                             unre_tratar_t tratar, void *valor)
{
    ASERTO(copiar != NULL && destruir != NULL && comparar != NULL && tratar != NULL);
    // The same set has to stay registered while snapshots exist, since copies made by one copiar
    // are later compared and freed through these pointers.
    unre_copiar_dato = copiar;
    unre_destruir_dato = destruir;
    unre_comparar_dato = comparar;
    s_tratar = tratar;
    s_valor = valor;
}

// ---------------------------------------------------------------- brackets

void unre_antes_de_accion(void *dato, int32_t tipo, const char *texto)
{
    ASERTO(dato != NULL && PilaUndoRedo != NULL);
    if (dato == NULL || PilaUndoRedo == NULL || !PilaUndoRedo->activado)
        return;
    ASERTO(unre_destruir_dato != NULL && unre_comparar_dato != NULL);
    if (unre_destruir_dato == NULL || unre_comparar_dato == NULL)
        return;
    PilaUndoRedo_t *p = PilaUndoRedo;
    const int i = p->indice;
    // Text left by a bracket that was never closed is replaced by that of the new one.
    if (p->ultimo_texto != NULL)
        cad_libera(p->ultimo_texto);
    p->ultimo_texto = msg_expande(texto != NULL ? texto : "");
    // A lone before-snapshot of another type: an action that never closed.
    if ((i > 0 && p->tipo[i] != tipo && p->tipo[i] != p->tipo[i - 1]) || (i == 0 && p->tipo[0] != tipo)) {
        // With slots A0 A1 B0 and an action of type C opening, B0 goes, indice drops to 1 and C0
        // is then pushed into slot 2. Any redo tail above goes too.
        destruye_desde(i);
        p->indice = (int16_t)(i - 1);
        p->ultimo = p->indice;
    }
    if (p->indice == -1 || p->tipo[p->indice] != tipo) {
        // The slot gets its own duplicate, because ultimo_texto must survive until the closing
        // call compares against it.
        apila(dato, tipo, cad_duplica(p->ultimo_texto));
    } else if (unre_comparar_dato(p->dato[p->indice], dato, tipo) == 0) {
        // The top snapshot should equal the live data when the type is unchanged, which is why no
        // before-snapshot is pushed. A difference means the data changed outside a bracket; it is
        // only reported and the action goes on.
        aviso_interno("Atencion: no coinciden las estructuras de UNDO-REDO", FALSO);
    }
}

void unre_despues_de_accion(void *dato, int32_t tipo, const char *texto)
{
    ASERTO(PilaUndoRedo != NULL);
    if (PilaUndoRedo == NULL || !PilaUndoRedo->activado)
        return;
    PilaUndoRedo_t *p = PilaUndoRedo;
    // A bracket closed after the stack was emptied inside it (a group loaded
    // during the edit) has nothing to close: refused before any slot is read.
    ASERTO_TEXTO(p->indice >= 0 && p->ultimo_texto != NULL, "PilaUndoRedo->indice >= 0");
    if (p->indice < 0 || p->ultimo_texto == NULL) {
        if (p->ultimo_texto != NULL)
            cad_libera(p->ultimo_texto);
        p->ultimo_texto = NULL;
        return;
    }
    char *textoInterpretado = msg_expande(texto != NULL ? texto : "");
    // Expanded texts are compared, so both calls of a bracket must give the same message and type.
    // On a mismatch the edit stays in the data but gets no undo step.
    const BOOL coincide =
        cad_cadenas_iguales(textoInterpretado, PilaUndoRedo->ultimo_texto) && PilaUndoRedo->tipo[PilaUndoRedo->indice] == tipo;
    ASERTO_TEXTO(coincide, "cad_cadenas_iguales(textoInterpretado, PilaUndoRedo->ultimo_texto) && "
                           "PilaUndoRedo->tipo[PilaUndoRedo->indice] == tipo");
    cad_libera(p->ultimo_texto);
    p->ultimo_texto = NULL;
    if (!coincide) {
        cad_libera(textoInterpretado);
        return;   // nothing pushed: the runs stay consistent
    }
    apila(dato, tipo, textoInterpretado);
    actualiza_botones();
}

void unre_anula_accion(void)
{
    if (PilaUndoRedo == NULL || !PilaUndoRedo->activado || PilaUndoRedo->ultimo_texto == NULL)
        return;
    PilaUndoRedo_t *p = PilaUndoRedo;
    cad_libera(p->ultimo_texto);
    p->ultimo_texto = NULL;
    // The lone before-snapshot the bracket pushed goes with it.
    const int i = p->indice;
    // A top slot of the same type as the one below is the after-snapshot of an earlier action and
    // must stay. With a redo tail above, the bracket pushed nothing, as a push would have cut it.
    if (i >= 0 && i == p->ultimo && (i == 0 || p->tipo[i] != p->tipo[i - 1])) {
        destruye_slot(i);
        p->indice = (int16_t)(i - 1);
        p->ultimo = p->indice;
    }
    actualiza_botones();
}

// ---------------------------------------------------------------- undo and redo

BOOL unre_posible_UNDO(void) { return PilaUndoRedo != NULL && PilaUndoRedo->indice > 0; }

// On an empty stack both indexes are -1, so this is false. Undo needs indice above 0 because it
// installs the slot below.
BOOL unre_posible_REDO(void) { return PilaUndoRedo != NULL && PilaUndoRedo->indice < PilaUndoRedo->ultimo; }

void unre_deshacer(void)
{
    ASERTO(unre_posible_UNDO());
    if (!unre_posible_UNDO() || s_tratar == NULL || unre_copiar_dato == NULL)
        return;
    PilaUndoRedo_t *p = PilaUndoRedo;
    if (p->indice == p->ultimo && p->tipo[p->indice] != p->tipo[p->indice - 1]) {
        // A lone before-snapshot on top: dropped first.
        destruye_slot(p->indice);
        // With A0 A1 B0, B0 goes and the undo continues from A1 to A0. With only A1 B0 left,
        // indice reaches 0 and the undo ends here.
        p->indice--;
        p->ultimo--;
        if (p->indice <= 0)
            return;   // nothing earlier remains to undo
    }
    const int32_t tipo = p->tipo[p->indice];
    p->indice--;
    ASERTO(tipo == PilaUndoRedo->tipo[PilaUndoRedo->indice + 1]);
    // The provider takes over the copy, while the snapshot of the state being left stays in its
    // slot for a later redo.
    s_tratar(unre_copiar_dato(p->dato[p->indice], tipo), p->dato[p->indice + 1], tipo, s_valor);
    if (unre_posible_UNDO() && p->tipo[p->indice] != p->tipo[p->indice - 1])
        p->indice--;   // onto the last snapshot of the previous run, its live state
}

void unre_rehacer(void)
{
    ASERTO(unre_posible_REDO());
    if (!unre_posible_REDO() || s_tratar == NULL || unre_copiar_dato == NULL)
        return;
    PilaUndoRedo_t *p = PilaUndoRedo;
    p->indice++;
    int32_t t = p->tipo[p->indice];
    // With A0 A1 B0 B1 and indice on A1, the first step lands on B0, the state before the action.
    // Installing it would redo nothing, so the cursor goes on to B1 and B0 is passed as the
    // replaced state.
    if (p->indice > 0 && unre_posible_REDO() && t != p->tipo[p->indice - 1]) {
        p->indice++;   // over the boundary, onto the after-snapshot of the next run's first action
        t = p->tipo[p->indice];
    }
    ASERTO(p->indice > 0 && t == PilaUndoRedo->tipo[PilaUndoRedo->indice - 1]);
    if (p->indice <= 0)
        return;
    s_tratar(unre_copiar_dato(p->dato[p->indice], t), p->dato[p->indice - 1], t, s_valor);
}

const char *unre_texto_UNDO(void)
{
    ASERTO(unre_posible_UNDO());
    if (!unre_posible_UNDO())
        return "";
    const PilaUndoRedo_t *p = PilaUndoRedo;
    // When the top is a lone before-snapshot, undo will drop it, so the text is that of the action
    // below.
    return p->tipo[p->indice] == p->tipo[p->indice - 1] ? p->texto[p->indice] : p->texto[p->indice - 1];
}

const char *unre_texto_REDO(void)
{
    ASERTO(unre_posible_REDO());
    if (!unre_posible_REDO())
        return "";
    // Also right across a boundary: the next slot is then a before-snapshot, stored with the text
    // of the action it opened.
    return PilaUndoRedo->texto[PilaUndoRedo->indice + 1];
}

// ---------------------------------------------------------------- emptying and switching

void unre_vacia_pila(void)
{
    if (PilaUndoRedo == NULL)
        return;
    // An open bracket keeps its ultimo_texto; its closing call then finds indice at -1 and is
    // refused.
    destruye_desde(0);
    PilaUndoRedo->ultimo = -1;
    PilaUndoRedo->indice = -1;
    actualiza_botones();
}

void unre_desactiva(void)
{
    if (PilaUndoRedo == NULL)
        return;
    unre_vacia_pila();
    PilaUndoRedo->activado = FALSO;
}

void unre_activa(void)
{
    if (PilaUndoRedo != NULL)
        PilaUndoRedo->activado = CIERTO;
}

// ---------------------------------------------------------------- settings command

void unre_opciones(void)
{
    ASERTO(PilaUndoRedo != NULL);
    if (PilaUndoRedo == NULL)
        return;
    const uint16_t viejo_num = PilaUndoRedo->numAcciones;
    const BOOL viejo_activado = PilaUndoRedo->activado;
    // The dialog edits copies, so cancelling leaves the stack untouched.
    BOOL activado = viejo_activado;
    uint16_t num = viejo_num;
    if (entg_ganchos()->dialogo_undo == NULL || !entg_ganchos()->dialogo_undo(&activado, &num))
        return;   // cancelled (or no dialog yet): nothing changes
    if (num < 1 || num > UNRE_MAX_ACCIONES)
        num = viejo_num;
    PilaUndoRedo->activado = activado ? CIERTO : FALSO;
    unre_graba_configuracion(PilaUndoRedo->activado, num);
    if (num != viejo_num) {
        // Changing the capacity discards the whole history, since no snapshot is carried over to
        // the new arrays. The order matters: contents, then arrays, then new ones.
        unre_vacia_pila();
        libera_arrays();
        crea_arrays(num);
    } else if (viejo_activado && !PilaUndoRedo->activado) {
        unre_vacia_pila();
    }
}
