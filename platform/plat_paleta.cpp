// plat_paleta.cpp - logical palettes, headless.
#include "plat_paleta.h"

#include <map>
#include <vector>

// Keeps logical palettes as plain colour lists and records in one shared map which palette each
// drawing context has selected. The map only borrows its pointers: creation hands ownership to the
// caller, and release drops the palette's selections before deleting it. Realising looks the
// context up in that map, bumps a counter and reports the entry count; no colour changes.
struct plat_paleta_t {
    uint16_t version;
    std::vector<plat_color_t> entradas;
};

// A context without a palette has no key here; a null palette is not stored.
static std::map<const plat_dc_t *, plat_paleta_t *> s_seleccion;
static int s_realizadas = 0;

plat_paleta_t *plat_paleta_crea(uint16_t version, const plat_color_t *entradas, int n)
{
    if (entradas == nullptr || n < 1 || n > 256) return nullptr;
    plat_paleta_t *p = new plat_paleta_t;
    p->version = version;
    p->entradas.assign(entradas, entradas + n);
    return p;
}

void plat_paleta_libera(plat_paleta_t *pal)
{
    if (pal == nullptr) return;
    // One palette may be selected into several contexts, so the whole map is swept; a leftover
    // entry would dangle after the delete.
    for (auto it = s_seleccion.begin(); it != s_seleccion.end();)
        it = it->second == pal ? s_seleccion.erase(it) : std::next(it);
    delete pal;
}

int plat_paleta_num_entradas(const plat_paleta_t *pal) { return pal != nullptr ? static_cast<int>(pal->entradas.size()) : 0; }

plat_color_t plat_paleta_entrada(const plat_paleta_t *pal, int i)
{
    if (pal == nullptr || i < 0 || i >= static_cast<int>(pal->entradas.size())) return 0;
    return pal->entradas[static_cast<size_t>(i)];
}

int plat_paleta_mas_cercana(const plat_paleta_t *pal, plat_color_t c)
{
    if (pal == nullptr) return 0;
    int mejor = 0;
    long dmin = -1;
    for (size_t i = 0; i < pal->entradas.size(); i++) {
        plat_color_t e = pal->entradas[i];
        long dr = PLAT_ROJO(e) - PLAT_ROJO(c), dg = PLAT_VERDE(e) - PLAT_VERDE(c), db = PLAT_AZUL(e) - PLAT_AZUL(c);
        long d = dr * dr + dg * dg + db * db;
        // A negative dmin means nothing compared yet. The strict < keeps the first on ties: for
        // grey 100, entries grey 0 and grey 200 both give 30000, so index 0 wins.
        if (dmin < 0 || d < dmin) {
            dmin = d;
            mejor = static_cast<int>(i);
        }
    }
    return mejor;
}

plat_paleta_t *plat_paleta_selecciona(plat_dc_t *dc, plat_paleta_t *pal, BOOL)
{
    auto it = s_seleccion.find(dc);
    // Read before the map changes, as the assignment or erase below loses the old value.
    plat_paleta_t *antes = it != s_seleccion.end() ? it->second : nullptr;
    if (pal != nullptr) s_seleccion[dc] = pal;
    else if (it != s_seleccion.end()) s_seleccion.erase(it);
    return antes;
}

plat_paleta_t *plat_paleta_seleccionada(const plat_dc_t *dc)
{
    auto it = s_seleccion.find(dc);
    return it != s_seleccion.end() ? it->second : nullptr;
}

int plat_paleta_realiza(plat_dc_t *dc)
{
    plat_paleta_t *p = plat_paleta_seleccionada(dc);
    if (p == nullptr) return 0;
    s_realizadas++;
    return static_cast<int>(p->entradas.size());
}

int plat_paleta_num_realizadas(void) { return s_realizadas; }

void plat_paleta_reinicia(void)
{
    // Forgets selections without freeing the palettes, which remain the caller's.
    s_seleccion.clear();
    s_realizadas = 0;
}
