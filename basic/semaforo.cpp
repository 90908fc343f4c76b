// semaforo.cpp - waiting byte-range locks and shared opens.
//
// Waits are driven by the timer of a progress window: the program goes on
// dispatching its window messages while it waits, and each tick makes one
// attempt.  The busy flags keep a slow attempt from being entered again by
// the next tick.  The wait records travel to the tick functions as typed
// generic pointers and are freed by the function that started the wait.
#define MODULO_FUENTE "semaforo (BASICOS)"

#include "semaforo.h"

#include <cstring>
#include <fcntl.h>

#include "plat_fichero.h"
#include "progreso.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// The same name string is given to dgen_crea when the wait starts and to dgen_datos in the tick
// function, so both uses must change together with the record's type.
#define TIPO_ESPERA_BLOQUEO "struct sem_espera_bloqueo_t *"
#define TIPO_ESPERA_ACCESO "struct sem_espera_acceso_t *"
// The retry counter is compared for equality, so the window is restored once, at the fourth failed
// tick, about four seconds into the wait at 1000 ms per tick.
#define INTENTO_RESTAURA 4   // the window comes back at this failed retry

// ---------------------------------------------------------------- locks

static BOOL solo_lectura(FILE *f)
{
    // When fcntl fails the stream counts as writable, and intenta goes on to ask for the exclusive
    // lock.
    int flags = fcntl(fileno(f), F_GETFL);
    // O_RDONLY is normally 0, so it cannot be tested as a bit; the access mode has to be masked
    // out and compared.
    return flags >= 0 && (flags & O_ACCMODE) == O_RDONLY;
}

// One non-blocking attempt at the record's region.
static BOOL intenta(sem_bloqueo_t *b)
{
    if (!solo_lectura(b->fichero))
        return lc_bloquea(b->fichero, b->offset, SEEK_SET, b->num_bytes);
    // A descriptor that may only read cannot hold an exclusive lock: a
    // shared one keeps every exclusive lock out all the same.
    lc_fseek(b->fichero, b->offset, SEEK_SET);
    // The record may hold 0 bytes, which stands for 1, and this branch does that conversion itself
    // before calling the platform layer.
    int64_t n = b->num_bytes == 0 ? 1 : b->num_bytes;
    return plat_bloquea(b->fichero, b->offset, n, PLAT_LK_NBRLCK) == 0 ? CIERTO : FALSO;
}

// Makes the record and one attempt, without waiting. A record comes back even when the region is
// not locked, so callers look at bloqueado; NULL means only that memory ran out.
sem_bloqueo_t *sem_crea_bloqueo(FILE *fichero, int32_t offset, int32_t num_bytes, int origen)
{
    ASERTO_PUNTERO(fichero);
    ASERTO(num_bytes >= 0);
    sem_bloqueo_t *b = static_cast<sem_bloqueo_t *>(mem_calloc(1, sizeof(sem_bloqueo_t)));
    if (b == NULL) return NULL;
    b->bloqueado = FALSO;
    b->fichero = fichero;
    // A negative count is reported above and then handled as 0, that is, as a region of one byte.
    b->num_bytes = num_bytes < 0 ? 0 : num_bytes;
    b->origen = SEEK_SET;
    // Without a stream the record stays unlocked, and sem_desbloquea merely frees it.
    if (fichero == NULL) return b;
    // The region is kept by its absolute start, so that the unlock and the
    // retries hit it whatever the stream did meanwhile.
    lc_fseek(fichero, offset, origen);
    // With offset -10 and SEEK_END on a 100-byte file, the value kept is 90; growth of the file
    // afterwards does not shift the region.
    b->offset = lc_ftell(fichero);
    b->bloqueado = intenta(b);
    return b;
}

// Timer step of sem_bloquea_esperando. CIERTO means there is nothing left to wait for: the lock is
// held, or there is no record to work on.
BOOL sem_reintenta_bloqueo(progreso_t *progreso, void *dato)
{
    sem_espera_bloqueo_t *espera = static_cast<sem_espera_bloqueo_t *>(
        dgen_datos(static_cast<dgen_t *>(dato), TIPO_ESPERA_BLOQUEO));
    if (espera == NULL || espera->bloqueo == NULL) return CIERTO;
    // A tick that arrives during a running attempt only reports the present state and leaves the
    // counter alone.
    if (espera->ocupado) return espera->bloqueo->bloqueado;
    espera->ocupado = CIERTO;
    if (!espera->bloqueo->bloqueado) espera->bloqueo->bloqueado = intenta(espera->bloqueo);
    if (!espera->bloqueo->bloqueado) {
        // The attempt made by sem_crea_bloqueo is not counted, so the first failed tick shows
        // "Intento 1".
        espera->intentos++;
        if (espera->intentos == INTENTO_RESTAURA) prg_restaura(progreso);
        prg_mensaje_temporal(progreso, "Intento %d", static_cast<int>(espera->intentos));
    }
    espera->ocupado = FALSO;
    return espera->bloqueo->bloqueado;
}

// Tries once through sem_crea_bloqueo and opens the progress window only if that fails. Whatever
// the outcome, a record that is not NULL belongs to the caller and ends in sem_desbloquea.
sem_bloqueo_t *sem_bloquea_esperando(FILE *fichero, int32_t offset, int32_t num_bytes, int origen)
{
    ASERTO_PUNTERO(fichero);
    sem_bloqueo_t *b = sem_crea_bloqueo(fichero, offset, num_bytes, origen);
    if (b == NULL || b->bloqueado || fichero == NULL) return b;

    // The wait record lives on this function's stack, so no tick may run with it after the return.
    sem_espera_bloqueo_t espera = {b, 0, FALSO};
    progreso_t *p = prg_crea_sin_fichero(NULL, NULL, "Esperando fichero bloqueado", 3, 24, CIERTO,
                                         FALSO, FALSO);
    // With no window there is no timer to retry, and the caller gets the unlocked record of the
    // first attempt.
    if (p == NULL) return b;
    prg_pon_temporizador(p, SEM_ESPERA_BLOQUEO_MS);
    prg_mensaje_temporal(p, "Intentando acceso...");
    dgen_t *dato = dgen_crea(&espera, TIPO_ESPERA_BLOQUEO);
    prg_pon_funcion_temporizador(p, sem_reintenta_bloqueo, dato);
    if (!prg_espera(&p)) {   // CIERTO: cancelled, the report is already gone
        // The tick function is detached before the window is closed and the datum freed, so that
        // no late tick reaches either.
        prg_pon_funcion_temporizador(p, NULL, NULL);
        prg_fin(p);
    }
    if (dato != NULL) dgen_libera(&dato);
    return b;
}

// Current length of the stream's file, buffered writes included.
static int32_t longitud(FILE *f)
{
    lc_fseek(f, 0, SEEK_END);
    return lc_ftell(f);
}

sem_bloqueo_t *sem_bloquea_fichero(FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    // Measuring leaves the stream at its end; the later seek to offset 0 in sem_crea_bloqueo
    // brings it back to the start.
    int32_t n = fichero != NULL ? longitud(fichero) : 0;
    return sem_bloquea_esperando(fichero, 0, n > 0 ? n : 1, SEEK_SET);
}

sem_bloqueo_t *sem_bloquea_fichero_ampliado(FILE *fichero, int32_t bytes)
{
    ASERTO_PUNTERO(fichero);
    ASERTO(bytes >= 0);
    // The sum is made in 64 bits so that it can be clamped: 2147483000 plus 1000 gives 2147484000,
    // which is cut to 2147483647.
    int64_t n = fichero != NULL ? longitud(fichero) : 0;
    if (bytes > 0) n += bytes;
    if (n > INT32_MAX) n = INT32_MAX;
    return sem_bloquea_esperando(fichero, 0, n > 0 ? static_cast<int32_t>(n) : 1, SEEK_SET);
}

BOOL sem_bloqueado(const sem_bloqueo_t *bloqueo)
{
    ASERTO_PUNTERO(bloqueo);
    return bloqueo != NULL && bloqueo->bloqueado ? CIERTO : FALSO;
}

void sem_desbloquea(sem_bloqueo_t *bloqueo)
{
    ASERTO_PUNTERO(bloqueo);
    if (bloqueo == NULL) return;
    // An attempt that failed left nothing to unlock. The record is freed in either case, while the
    // stream stays open for its owner.
    if (bloqueo->bloqueado && bloqueo->fichero != NULL) {
        BOOL salida = lc_desbloquea(bloqueo->fichero, bloqueo->offset, SEEK_SET, bloqueo->num_bytes);
        ASERTO(salida == CIERTO);
    }
    mem_free(bloqueo);
}

// ---------------------------------------------------------------- shared opens

// The read mode that goes with a write mode: "rt", "rb" or "r".
static const char *modo_lectura(const char *modo)
{
    // Only the last character decides: "r+b" gives "rb", "w+t" gives "rt", and "a+" or an empty
    // mode gives "r".
    size_t l = strlen(modo);
    if (l > 0 && modo[l - 1] == 't') return "rt";
    if (l > 0 && modo[l - 1] == 'b') return "rb";
    return "r";
}

FILE *sem_abre(const char *nombre_fichero, const char *modo, int16_t tipo_acceso_solicitado,
               int16_t *tipo_acceso_concedido, BOOL *se_ha_creado_nuevo)
{
    ASERTO_PUNTERO(nombre_fichero);
    ASERTO_PUNTERO(modo);
    ASERTO_PUNTERO(tipo_acceso_concedido);
    ASERTO_PUNTERO(se_ha_creado_nuevo);
    ASERTO(tipo_acceso_solicitado != SEM_ACC_NO_ACCESIBLE);
    // Both results are set before the arguments are checked, so an early return leaves them at no
    // access and not new.
    if (tipo_acceso_concedido) *tipo_acceso_concedido = SEM_ACC_NO_ACCESIBLE;
    if (se_ha_creado_nuevo) *se_ha_creado_nuevo = FALSO;
    if (nombre_fichero == NULL || modo == NULL || tipo_acceso_concedido == NULL ||
        se_ha_creado_nuevo == NULL ||
        (tipo_acceso_solicitado != SEM_ACC_LECTURA && tipo_acceso_solicitado != SEM_ACC_ESCRITURA))
        return NULL;

    if (vdir_existe_fichero(nombre_fichero)) {
        if (tipo_acceso_solicitado == SEM_ACC_ESCRITURA) {
            BOOL abierto = FALSO;
            FILE *f = lc_fopen_compartido(nombre_fichero, modo, &abierto, MODULO_FUENTE, __LINE__);
            // Write access needs both a stream and the flag; otherwise control drops to the plain
            // read open below.
            if (f != NULL && abierto) {
                *tipo_acceso_concedido = SEM_ACC_ESCRITURA;
                return f;
            }
            modo = modo_lectura(modo);
        } else {
            ASERTO(strcmp(modo, "r") == 0 || strcmp(modo, "rt") == 0 || strcmp(modo, "rb") == 0);
            // A mode such as "w+b" would truncate the existing file, so after the report it is
            // reduced to "rb".
            if (strcmp(modo, "r") != 0 && strcmp(modo, "rt") != 0 && strcmp(modo, "rb") != 0)
                modo = modo_lectura(modo);   // never a mode that writes
        }
        FILE *f = lc_fopen(nombre_fichero, modo, MODULO_FUENTE, __LINE__);
        *tipo_acceso_concedido = SEM_ACC_LECTURA;
        return f;
    }

    ASERTO(tipo_acceso_solicitado != SEM_ACC_LECTURA);
    if (tipo_acceso_solicitado == SEM_ACC_LECTURA) return NULL;
    BOOL abierto = FALSO;
    FILE *f = lc_fopen_compartido(nombre_fichero, modo, &abierto, MODULO_FUENTE, __LINE__);
    if (f == NULL || !abierto) return NULL;
    *tipo_acceso_concedido = SEM_ACC_ESCRITURA;
    *se_ha_creado_nuevo = CIERTO;
    return f;
}

// Timer step of sem_abre_escritura_exclusiva: each tick repeats the whole sem_abre, which rewrites
// the granted access and the new-file flag in the wait record.
BOOL sem_reintenta_acceso(progreso_t *progreso, void *dato)
{
    sem_espera_acceso_t *espera = static_cast<sem_espera_acceso_t *>(
        dgen_datos(static_cast<dgen_t *>(dato), TIPO_ESPERA_ACCESO));
    if (espera == NULL) return CIERTO;
    // Once write access is had, opening again would overwrite the stream kept in the record.
    if (espera->tipo_acceso_concedido == SEM_ACC_ESCRITURA) return CIERTO;
    if (espera->ocupado) return FALSO;
    espera->ocupado = CIERTO;
    FILE *f = sem_abre(espera->nombre_fichero, espera->modo, SEM_ACC_ESCRITURA,
                       &espera->tipo_acceso_concedido, &espera->se_ha_creado_nuevo);
    if (espera->tipo_acceso_concedido == SEM_ACC_ESCRITURA) {
        espera->fichero = f;
        espera->ocupado = FALSO;
        return CIERTO;
    }
    // A failed attempt may still bring a read stream; unless closed here, one would be left open
    // at each tick.
    if (f != NULL) lc_fclose(f);
    espera->intentos++;
    char *nombre = vdir_componentes_ruta(espera->nombre_fichero, 4 | 8);
    prg_mensaje_temporal(progreso, "Intento %d - %s", static_cast<int>(espera->intentos),
                         nombre != NULL ? nombre : "");
    if (nombre != NULL) cad_libera(nombre);
    espera->ocupado = FALSO;
    return FALSO;
}

FILE *sem_abre_escritura_exclusiva(const char *nombre_fichero, const char *modo,
                                   BOOL *se_ha_creado_nuevo)
{
    ASERTO_PUNTERO(se_ha_creado_nuevo);
    BOOL creado = FALSO;
    int16_t concedido = SEM_ACC_NO_ACCESIBLE;
    FILE *f = sem_abre(nombre_fichero, modo, SEM_ACC_ESCRITURA, &concedido, &creado);
    if (se_ha_creado_nuevo) *se_ha_creado_nuevo = creado;
    if (concedido == SEM_ACC_ESCRITURA) return f;
    // From here on the access granted is read only, the case in which another program may be
    // writing.
    if (concedido == SEM_ACC_NO_ACCESIBLE) return NULL;   // waiting would not help
    if (f != NULL) lc_fclose(f);

    sem_espera_acceso_t espera = {nombre_fichero, SEM_ACC_NO_ACCESIBLE, FALSO, NULL, modo, 0, FALSO};
    progreso_t *p = prg_crea_pequenyo(NULL, NULL, "Esperando acceso de escritura exclusiva");
    if (p == NULL) return NULL;
    prg_pon_temporizador(p, SEM_ESPERA_ACCESO_MS);
    dgen_t *dato = dgen_crea(&espera, TIPO_ESPERA_ACCESO);
    prg_pon_funcion_temporizador(p, sem_reintenta_acceso, dato);
    BOOL cancelado = prg_espera(&p);   // CIERTO: the report is already gone
    if (!cancelado) {
        prg_pon_funcion_temporizador(p, NULL, NULL);
        prg_fin(p);
    }
    if (dato != NULL) dgen_libera(&dato);
    // Cancelling wins even if a tick had already obtained the stream: it is closed, since the
    // caller gets NULL.
    if (cancelado || espera.tipo_acceso_concedido != SEM_ACC_ESCRITURA) {
        if (espera.fichero != NULL) lc_fclose(espera.fichero);
        return NULL;
    }
    // The file may vanish during the wait and be created by a retry, so the flag is taken again
    // from the record.
    if (se_ha_creado_nuevo) *se_ha_creado_nuevo = espera.se_ha_creado_nuevo;
    return espera.fichero;
}
