// pilhilos.cpp - the columns of a job worked on over the cores (pilhilos.h).
#define MODULO_FUENTE "pilhilos (PILARES)"

#include "pilhilos.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "dimenpil.h"
#include "esfpil.h"
#include "veassert.h"
#include "velkio.h"

namespace {

// Here column i's calcula runs after the entrega of column i - 1; in en_paralelo it may run before
// it, so a calcula must not depend on what an earlier entrega leaves.
void en_este_hilo(obra_t *obra, FILE *fEsf, FILE *fEnv, pilhilos_calcula_t calcula, pilhilos_entrega_t entrega,
                  void *datos)
{
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        calcula(obra, i, fEsf, fEnv, datos);
        entrega(obra, i, datos);
    }
}

// FALSO, nothing done, when a worker's files cannot be opened.
BOOL en_paralelo(obra_t *obra, unsigned num_hilos, pilhilos_calcula_t calcula, pilhilos_entrega_t entrega,
                 void *datos)
{
    const uint16_t n = obra->numPilares;
    // No more workers than columns: 8 threads for 3 columns open 3 pairs of files.
    if (num_hilos > n) num_hilos = n;
    std::vector<FILE *> esf(num_hilos, NULL), env(num_hilos, NULL);
    BOOL abiertos = CIERTO;
    for (unsigned h = 0; h < num_hilos && abiertos; h++) {
        esf[h] = esfpil_abre_fichero_esfuerzos(obra->nombre);
        env[h] = esfpil_abre_fichero_pesimos(obra->nombre);
        // The loop stops here; entries not reached stay NULL and the closing loop below skips
        // them.
        if (esf[h] == NULL || env[h] == NULL) abiertos = FALSO;
    }
    if (abiertos) {
        std::vector<error_retenidos_t *> retenidos(n);
        for (uint16_t i = 0; i < n; i++) retenidos[i] = error_retenidos_crea();
        std::vector<char> hecho(n, 0);
        // With 4 workers the window is 16: column 16 waits until column 0 has been handed on.
        const unsigned ventana = 4 * num_hilos;
        unsigned entregados = 0;   // under the lock
        std::mutex cerrojo;
        std::condition_variable listo, avanza;
        std::atomic<unsigned> siguiente{0};
        auto trabaja = [&](unsigned h) {
            for (;;) {
                // Each index goes to one worker, in ascending order; the counter runs past n, once
                // for each worker that finds no work left.
                const unsigned i = siguiente.fetch_add(1);
                if (i >= n) break;
                {
                    std::unique_lock<std::mutex> g(cerrojo);
                    // The lowest column not yet handed on always meets this condition, so the wait
                    // cannot lock up against the calling thread.
                    avanza.wait(g, [&] { return i < entregados + ventana; });
                }
                error_retiene_en_hilo(retenidos[i]);
                calcula(obra, (uint16_t)i, esf[h], env[h], datos);
                error_retiene_en_hilo(NULL);
                {
                    std::lock_guard<std::mutex> g(cerrojo);
                    // Set under the lock after calcula, so the calling thread sees the column's
                    // finished results when it reads the mark.
                    hecho[i] = 1;
                }
                listo.notify_one();
            }
        };
        std::vector<std::thread> hilos;
        for (unsigned h = 0; h < num_hilos; h++) hilos.emplace_back(trabaja, h);
        for (uint16_t i = 0; i < n; i++) {
            {
                std::unique_lock<std::mutex> g(cerrojo);
                listo.wait(g, [&] { return hecho[i] != 0; });
            }
            error_bloquea_mensajes();
            error_muestra_retenidos(retenidos[i]);
            entrega(obra, i, datos);
            error_desbloquea_mensajes();
            {
                std::lock_guard<std::mutex> g(cerrojo);
                entregados = i + 1u;
            }
            // Several workers may wait, each for its own column; waking just one could pick a
            // worker whose column is still beyond the window.
            avanza.notify_all();
        }
        // The workers use this block's locals by reference and their own files, so they must end
        // before anything is freed or closed.
        for (std::thread &t : hilos) t.join();
        for (uint16_t i = 0; i < n; i++) error_retenidos_libera(retenidos[i]);
    }
    for (unsigned h = 0; h < num_hilos; h++) {
        if (esf[h] != NULL) lc_fclose(esf[h]);
        if (env[h] != NULL) lc_fclose(env[h]);
    }
    return abiertos;
}

}  // namespace

void pilhilos_por_pilares(obra_t *obra, FILE *fEsf, FILE *fEnv, BOOL en_hilos, pilhilos_calcula_t calcula,
                          pilhilos_entrega_t entrega, void *datos)
{
    ASERTO_PUNTERO(calcula);
    ASERTO_PUNTERO(entrega);
    if (calcula == NULL || entrega == NULL) return;
    const unsigned num_hilos = dimenpil_num_hilos();
    // en_paralelo comes last, so files are opened only once the other conditions hold; its FALSO
    // comes before any calcula, so the serial run repeats nothing.
    if (en_hilos && num_hilos > 1 && obra->numPilares > 1 && fEsf != NULL && fEnv != NULL &&
        dimenpil_columnas_independientes(obra) && en_paralelo(obra, num_hilos, calcula, entrega, datos))
        return;
    en_este_hilo(obra, fEsf, fEnv, calcula, entrega, datos);
}
