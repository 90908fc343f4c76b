// dxfbloques.cpp - the blocks of a DXF drawing (see dxfbloques.h).
#define MODULO_FUENTE "dxfbloques"
#include "dxfbloques.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "dxflee.h"
#include "dxftablas.h"
#include "veassert.h"
#include "velkdir.h"

#define DXFFPL_TEMPORAL "/usr/VELK/TEMPORAL"

namespace {

// A block's position here is also the number in its file name, so entries are added at the end and
// not reordered or removed singly.
std::vector<dxffpl_bloque_t> s_bloques;
// Two names of one folder, set together in carpeta_propia: s_sistema for opening and removing
// files, s_carpeta for the paths handed to other modules.
std::string s_carpeta, s_sistema;   // the suite's path and the system's

// The import's own folder, made on first use.
BOOL carpeta_propia(void)
{
    if (!s_carpeta.empty()) return CIERTO;
    char base[VELK_MAX_PATH];
    vdir_ruta_sistema(DXFFPL_TEMPORAL, base, sizeof base);
    std::error_code e;
    std::filesystem::create_directories(base, e);
    std::string plantilla = std::string(base) + "/DXFXXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer ending in
    // a zero. A failure of create_directories is not looked at by itself: it shows here, when the
    // folder cannot be made.
    std::vector<char> t(plantilla.begin(), plantilla.end());
    t.push_back('\0');
    if (mkdtemp(t.data()) == NULL) return FALSO;
    s_sistema = t.data();
    s_carpeta = std::string(DXFFPL_TEMPORAL) + "/" + std::filesystem::path(s_sistema).filename().string();
    return CIERTO;
}

void falla_fichero(const char *que)
{
    aviso_interno("No se puede crear %s para los bloques del dibujo %s: no se convierte", FALSO, que,
                  dxffpl_nombre_fichero());
    // The error mark is what stops the import, as the reading loops test dxffpl_error.
    dxffpl_marca_error(7);
}

}   // namespace

BOOL dxffpl_lee_bloques(FILE *f)
{
    char v[DXFFPL_MAX_LINEA + 1];
    const BOOL r13 = dxffpl_es_r13();
    while (dxffpl_error() == 0 && dxffpl_busca_par(f, "0;BLOCK;0;ENDSEC", v) == 0 && strcmp(v, "BLOCK") == 0) {
        dxffpl_bloque_t b = {};
        int16_t c = 0;
        // the layer: after the handle (R13) or first (R12)
        while (dxffpl_siguiente_par(f, &c, v) && c != 8) {
        }
        if (dxffpl_error() != 0) return FALSO;
        if (c == 8) {
            b.capa = dxffpl_indice_capa(v);
            if (b.capa < 0) return FALSO;
            BOOL conX = FALSO, conY = FALSO;
            while (dxffpl_siguiente_par(f, &c, v)) {
                if (c == 2) {
                    // Cut to 39 characters exactly as dxffpl_indice_bloque cuts the name it looks
                    // for, so a longer name still finds its block.
                    snprintf(b.nombre, sizeof b.nombre, "%.39s", v);
                } else if (c == 10) {
                    b.x = atof(v);
                    conX = CIERTO;
                } else if (c == 20) {
                    b.y = atof(v);
                    conY = CIERTO;
                } else if (c == 70) {
                    b.flags = (int16_t)atoi(v);
                }
            }
            if (dxffpl_error() != 0) return FALSO;
            if (!conX) b.x = 0;
            if (!conY) b.y = 0;
        }
        // its lines up to and including ENDBLK
        if (!carpeta_propia()) {
            falla_fichero("la carpeta temporal");
            return FALSO;
        }
        // The number is the position the block is about to take, so the name must be built before
        // push_back.
        const std::string ruta = s_sistema + "/BL" + std::to_string(s_bloques.size()) + ".TMP";
        FILE *t = fopen(ruta.c_str(), "w");
        if (t == NULL) {
            falla_fichero(ruta.c_str());
            return FALSO;
        }
        // Kept so that lee_insercion can set the line counter when it reads the copy, whose own
        // lines start again from the first.
        b.linea = dxffpl_linea();
        s_bloques.push_back(b);
        BOOL fin = FALSO;
        // Codes and values are copied alike, one a line. ENDBLK is written too, because it is what
        // ends lee_lista on this file.
        while (!fin && dxffpl_lee_valor(f, v)) {
            fprintf(t, "%s\n", v);
            fin = strcmp(v, "ENDBLK") == 0;
        }
        // fclose writes out what is still buffered, so a full disk may show only here.
        const BOOL escrito = fclose(t) == 0;
        if (dxffpl_error() != 0) return FALSO;
        if (!escrito) {
            falla_fichero(ruta.c_str());
            return FALSO;
        }
        // In R13 drawings ENDBLK has groups of its own after it; they are passed over before the
        // next BLOCK is sought.
        if (r13) dxffpl_busca_par(f, "100;AcDbBlockEnd", v);
    }
    return dxffpl_error() == 0;
}

int32_t dxffpl_indice_bloque(const char *nombre)
{
    char buscado[40];
    snprintf(buscado, sizeof buscado, "%.39s", nombre != NULL ? nombre : "");
    // Case counts, and with two blocks of the same name the first one read is found.
    for (size_t i = 0; i < s_bloques.size(); i++)
        if (strcmp(s_bloques[i].nombre, buscado) == 0) return (int32_t)i;
    return -1;
}

const dxffpl_bloque_t *dxffpl_bloques(uint32_t *numero)
{
    if (numero != NULL) *numero = (uint32_t)s_bloques.size();
    return s_bloques.empty() ? NULL : s_bloques.data();
}

BOOL dxffpl_ruta_bloque(uint32_t i, char *ruta)
{
    ruta[0] = '\0';
    if (i >= s_bloques.size() || s_carpeta.empty()) return FALSO;
    // A path of the suite's tree, not the system's: the caller passes it through vdir_ruta_sistema
    // before opening it.
    snprintf(ruta, VELK_MAX_PATH, "%s/BL%u.TMP", s_carpeta.c_str(), (unsigned)i);
    return CIERTO;
}

const char *dxffpl_carpeta_bloques(void) { return s_carpeta.c_str(); }

void dxffpl_libera_bloques(void)
{
    // An empty path means no folder was made, so a second call has nothing to remove. A failed
    // removal is left in e and does not stop the cleaning of the table.
    if (!s_sistema.empty()) {
        std::error_code e;
        std::filesystem::remove_all(s_sistema, e);
    }
    s_sistema.clear();
    s_carpeta.clear();
    std::vector<dxffpl_bloque_t>().swap(s_bloques);
}
