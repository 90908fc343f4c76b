// dibujos_bench.cpp - the composition's drawing records at the size of a
// 200-sheet job: a DIBUJOS.LST of 2 000 drawings of 1 to 8 pieces each is
// read into the records (every outline stored in the contour file), the
// drawings are saved in their LUMBRA.EDI form, and read back.
// Aim: list and file under 0.5 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "banco_unidad.h"
#include "comptxt.h"
#include "dibujos.h"
#include "prueba_dibujos_lst.h"
#include "velkconf.h"
#include "velkidx.h"

namespace {

const int DIBUJOS = 2000;

// The list's entries, each with its kind line: drawing k has 1 + k % 8
// pieces of different sizes and plot files.
std::string lista()
{
    std::string s;
    for (int k = 0; k < DIBUJOS; k++) {
        entrada_lst e;
        e.nombre = "DIBUJO " + std::to_string(k);
        for (int p = 0; p <= k % 8; p++) {
            pieza_lst q;
            q.contorno = prueba_rectangulo_lst(0, 0, 5.0 + p + k % 13, 3.0 + (k + p) % 7);
            q.nombre_contorno = "PIEZA " + std::to_string(k) + "." + std::to_string(p);
            q.fichero = "/usr/VELK/PLANOS/D" + std::to_string(k) + "P" + std::to_string(p) + ".FPL";
            e.piezas.push_back(q);
        }
        s += prueba_entrada_lst(e);
    }
    return s;
}

struct Banco {
    BancoUnidad &u = banco_unidad();
    std::string texto = lista();
    Banco()
    {
        u.copia_de_la_construida(VELK_UNIDAD_BUILD_DIR, {"BRALDEN", "PLANOS"});
        Internacional.idioma = 1;
    }
};

Banco &banco()
{
    static Banco b;
    return b;
}

// Every entry read; FALSO at the first that is refused.
BOOL lee_lista(const std::string &texto, idx_fichero_t *contornos, std::vector<dibujos_t *> *v)
{
    FILE *f = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f);
    rewind(f);
    ctxt_t t;
    BOOL ok = ctxt_abre(&t, f, "DIBUJOS.LST");
    for (int k = 0; ok && k < DIBUJOS; k++) {
        uint16_t tipo = 0;
        dibujos_t *d = dibujos_crea();
        ok = ctxt_lee_ushort(&t, &tipo) && tipo == 1 && dibujos_lee_lista(d, contornos, &t);
        v->push_back(d);
    }
    ctxt_cierra(&t);
    fclose(f);
    return ok;
}

void ListaYFicheroDeComposicion(benchmark::State &state)
{
    Banco &b = banco();
    size_t piezas = 0;
    double lista_ms = 0, fichero_ms = 0;
    unsigned pasada = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // a new contour file each pass, as a composition from scratch makes it
        const std::string nombre = "/usr/VELK/CONT" + std::to_string(pasada++);
        idx_crea_fichero(nombre.c_str(), 40);
        idx_fichero_t *c = idx_abre_exigiendo(nombre.c_str(), IDX_FICH_ESCRITURA, FALSO);
        std::vector<dibujos_t *> v;
        if (c == nullptr || !lee_lista(b.texto, c, &v)) state.SkipWithError("la lista no se lee");
        const auto t1 = std::chrono::steady_clock::now();
        FILE *f = tmpfile();
        for (const dibujos_t *d : v) dibujos_graba(d, f);
        rewind(f);
        ctxt_t t;
        ctxt_abre(&t, f, "LUMBRA.EDI");
        piezas = 0;
        for (size_t k = 0; k < v.size(); k++) {
            dibujos_t *d = dibujos_crea();
            if (!dibujos_lee(d, &t, 1)) state.SkipWithError("LUMBRA.EDI no se lee");
            piezas += dibujos_devuelve_num_poligs(d);
            dibujos_destruye(&d);
        }
        ctxt_cierra(&t);
        fclose(f);
        const auto t2 = std::chrono::steady_clock::now();
        lista_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        fichero_ms += std::chrono::duration<double, std::milli>(t2 - t1).count();
        for (dibujos_t *&d : v) dibujos_destruye(&d);
        if (c != nullptr) idx_cierra_abierto(c);
        for (const char *ext : {".IDX", ".DAT"}) std::filesystem::remove(b.u.en("usr/VELK/CONT" + std::to_string(pasada - 1) + ext));
    }
    state.counters["dibujos"] = DIBUJOS;
    state.counters["piezas"] = (double)piezas;
    state.counters["lista_ms"] = lista_ms / (double)state.iterations();     // read, outlines stored
    state.counters["fichero_ms"] = fichero_ms / (double)state.iterations(); // saved and read back
}
BENCHMARK(ListaYFicheroDeComposicion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
