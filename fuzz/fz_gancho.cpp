// fz_gancho.cpp - the drive, the end hook and the clean-up after a refused
// read of the fuzz targets (fz_gancho.h).
//
// The blocks a read allocates are noted by a malloc hook of the sanitizer
// into a fixed table (no allocation inside the hook); after a refused read
// those still alive are handed to the leak checker as ignored.  Past the
// table's size a read's later blocks go unnoted: a refused read that large
// may then show a leak, never hide one.
#include "fz_gancho.h"

#include <sanitizer/allocator_interface.h>
#include <sanitizer/lsan_interface.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

#include "prueba_unidad.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkidx.h"
#include "velkio.h"

namespace {

std::unique_ptr<UnidadPrueba> s_unidad;

constexpr size_t MAX_BLOQUES = size_t(1) << 20;
const volatile void *s_bloques[MAX_BLOQUES];
size_t s_num_bloques = 0;
bool s_anotando = false;

std::vector<FILE *> s_abiertos;   // the tracked streams before the read
std::vector<idx_fichero_t *> s_indexados;   // the indexed files open before the read

void al_reservar(const volatile void *p, size_t)
{
    if (s_anotando && s_num_bloques < MAX_BLOQUES) s_bloques[s_num_bloques++] = p;
}

void al_liberar(const volatile void *) {}

[[noreturn]] void fin_de_lectura(int codigo)
{
    throw fz_fin_t{codigo};
}

}  // namespace

void fz_inicia(void)
{
    if (s_unidad) return;
    s_unidad = std::make_unique<UnidadPrueba>();
    s_unidad->pon("VELKTEST", "1");
    // The error log of a refused read, millions of times: nowhere.
    std::error_code ec;
    std::filesystem::path log = s_unidad->en("usr/VELK/BRALDEN/ERR_TEST.LST");
    std::filesystem::remove(log, ec);
    std::filesystem::create_symlink("/dev/null", log, ec);
    error_registra_gancho_salida(fin_de_lectura);
    __sanitizer_install_malloc_and_free_hooks(al_reservar, al_liberar);
}

std::string fz_unidad_c(void)
{
    fz_inicia();
    return s_unidad->actual().string();
}

bool fz_entra_carpeta_fuzz(void)
{
    fz_escribe("usr/VELK/FUZZ/.carpeta", NULL, 0);
    return chdir((fz_unidad_c() + "/usr/VELK/FUZZ").c_str()) == 0;
}

void fz_copia_de_la_unidad(const char *carpeta)
{
    fz_inicia();
    std::error_code ec;
    std::filesystem::path desde = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / carpeta;
    std::filesystem::path hasta = s_unidad->en(carpeta);
    std::filesystem::create_directories(hasta, ec);
    std::filesystem::copy(desde, hasta,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          ec);
    if (ec) {
        std::fprintf(stderr, "fz_gancho: no se copia %s: %s\n", desde.c_str(), ec.message().c_str());
        std::abort();
    }
}

bool fz_escribe(const char *ruta, const uint8_t *datos, size_t tam)
{
    fz_inicia();
    std::filesystem::path p = s_unidad->en(ruta);
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    FILE *f = std::fopen(p.c_str(), "wb");
    if (f == NULL) return false;
    bool bien = std::fwrite(datos, 1, tam, f) == tam;
    return std::fclose(f) == 0 && bien;
}

void fz_antes_de_leer(void)
{
    fz_inicia();
    s_abiertos.clear();
    for (int32_t i = 0; i < vio_num_registrados(); i++) s_abiertos.push_back(vio_fichero_registrado(i));
    s_indexados.clear();
    for (uint32_t i = 0; i < idx_num_abiertos(); i++) s_indexados.push_back(idx_abierto(i));
    s_num_bloques = 0;
    s_anotando = true;
}

void fz_desmarca(void)
{
    error_desmarca_en_curso();
}

void fz_tras_leer(bool rechazada)
{
    s_anotando = false;
    static const bool informa = std::getenv("FZ_INFORMA") != NULL;
    if (informa) std::fprintf(stderr, "fz: lectura %s\n", rechazada ? "rechazada" : "aceptada");
    if (!rechazada) return;
    // The indexed files the read left open, closed unsaved, as the exit
    // handler closes them when a program ends on a report.
    for (uint32_t i = idx_num_abiertos(); i-- > 0;) {
        idx_fichero_t *x = idx_abierto(i);
        bool antes = false;
        for (idx_fichero_t *a : s_indexados) antes = antes || a == x;
        if (antes) continue;
        try {
            idx_abandona(x);
        } catch (const fz_fin_t &) {
        }
        error_desmarca_en_curso();
    }
    // The streams the read left open, last first (a close moves the last
    // entry into the place it frees).
    for (int32_t i = vio_num_registrados() - 1; i >= 0; i--) {
        FILE *f = vio_fichero_registrado(i);
        bool antes = false;
        for (FILE *a : s_abiertos) antes = antes || a == f;
        if (!antes) {
            bin_olvida_fichero(f);
            vio_desregistra_fichero(f);
            std::fclose(f);
        }
    }
    for (size_t i = 0; i < s_num_bloques; i++) {
        const void *p = const_cast<const void *>(s_bloques[i]);
        if (__sanitizer_get_ownership(p)) __lsan_ignore_object(p);
    }
    s_num_bloques = 0;
}
