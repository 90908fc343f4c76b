// prueba_floorprog.cpp - the floor program's neighbours in its tests
// (prueba_floorprog.h).
#include "prueba_floorprog.h"
#include "mvcont.h"
#include "dsvdlg.h"

#include "apoyo.h"
#include "cadena.h"
#include "panyo.h"
#include "dibujo.h"
#include "fus.h"
#include "listas.h"
#include "opciones.h"
#include "iniu.h"
#include "recurgen.h"
#include "opecalc.h"
#include "selo.h"
#include "opdp.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velkdir.h"
#include "velkio.h"
#include "obrapath.h"
#include "vdefobra.h"
#include "obra.h"
#include <cstdio>

#include <algorithm>
#include <cstring>
#include "ptv.h"
#include "rpa.h"
#include "trozovig.h"

std::vector<std::string> prueba_fp_llamadas;
int16_t prueba_fp_modo_pilares = -1;
int16_t prueba_fp_muro_compatible = 1;

void prueba_fp_reinicia(void)
{
    prueba_fp_llamadas.clear();
    // The fixture is keyed by raw panel addresses, so old entries must go: a later panel allocated
    // at the same address would otherwise pick up their labels.
    prueba_fp_textos_fus = prueba_fp_textos_fus_t();
    prueba_fp_registra_dibujos_fus();
    mv_pon_contornos_visibles(FALSO);
    prueba_fp_modo_pilares = -1;
    iniu_pon_entrada_pilares(prueba_fp_entrada_pilares);
    prueba_fp_muro_compatible = 1;
    prueba_fp_pon_resultados_pilares(FALSO);
    prueba_fp_entradas_pilares.clear();
}


// Paths as built when written; deletion uses these alone, so it works even after vdefObra has been
// freed or renamed.
static std::vector<std::string> s_resultados_escritos;
void prueba_fp_pon_resultados_pilares(BOOL hay)
{
    if (!hay) {
        for (const std::string &r : s_resultados_escritos) vdir_borra_fichero(r.c_str());
        s_resultados_escritos.clear();
        return;
    }
    if (vdefObra.nombre == NULL) return;
    for (const char *ext : {".EHP", ".EPP", ".DEP", ".EPG"}) {
        // A file already there is neither overwritten nor recorded, so the later deletion spares
        // it, and asking twice adds no duplicates.
        if (opath_existe_fichero_obra_tmp(vdefObra.nombre, ext)) continue;
        char *ruta = opath_fichero_obra_tmp(vdefObra.nombre, ext);
        FILE *f = lc_fopen_sin_control(ruta, "wb");
        if (f != NULL) {
            fputs("x", f);
            fclose(f);
            s_resultados_escritos.push_back(ruta);
        }
        cad_libera(ruta);
    }
}



void prueba_fp_contorno_viejo(panyo_t *pa)
{
    lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
    recs[0] = l_crear();
    // Only the first corner names std::pair; the list's element type is deduced from it, which
    // lets the others be bare braces.
    for (auto [x, y] : {std::pair{900.0, 900.0}, {900.0, 901.0}, {901.0, 901.0}, {901.0, 900.0}})
        l_insertar_cola(p_crea(x, y), recs[0]);
    pa_asigna_recs(recs, 1, pa, CIERTO);
}

// Tests four vertices with both coordinates at least 899.5, whatever their order or starting
// corner. A four-corner panel with a vertex at (5, 3) gives false; a test's own panels need some
// coordinate below that limit.
bool prueba_fp_tiene_contorno_viejo(const panyo_t *pa)
{
    const lista_t *ext = pa_contorno_exterior(pa);
    if (ext == NULL || l_longitud(ext) != 4) return false;
    for (nodo_lista_t *n = l_primero(ext); n != NULL; n = l_siguiente(n, ext)) {
        const punto_t *p = (const punto_t *)l_dato(n);
        if (p->x < 899.5 || p->y < 899.5) return false;
    }
    return true;
}

#define OPCION(nombre)                                       \
    int nombre(char, int opcion, void *)                     \
    {                                                        \
        if (opcion != -1) prueba_fp_llamadas.push_back(#nombre); \
        return -1;                                           \
    }


std::vector<std::vector<std::string>> prueba_fp_entradas_pilares;
int prueba_fp_entrada_pilares(struct obra_t *, int argc, const char *const *argv, int (*finaliza)(int))
{
    std::vector<std::string> a;
    // A std::string cannot be built from a null pointer, so a null option is recorded as a visible
    // mark and positions still match argv.
    for (int i = 0; i < argc; i++) a.push_back(argv[i] != NULL ? argv[i] : "(null)");
    prueba_fp_entradas_pilares.push_back(a);
    // as the mode leaves it: the floor mode's resource set closed
    if (prueba_fp_modo_pilares >= 0 && finaliza != NULL) {
        res_CierraRecursos();
        finaliza(prueba_fp_modo_pilares);
    }
    return 0;
}

void dv_borra_marca_referencias_pilares(void) {}
void dv_pon_rotulos_vigas(BOOL) {}
void dv_pon_ancho_viguetas_unidir(BOOL) {}

// The drawings that hand their texts and lines to the export file: each
// gives the fixture's items to the collectors.  The reference and joist
// label drawings are registered with the export file from the start (and
// again by prueba_fp_reinicia); a test that wants the floor plan's own
// registers them instead.
prueba_fp_textos_fus_t prueba_fp_textos_fus;
static void referencias_fus(struct planta_uni_t *)
{
    for (const auto &t : prueba_fp_textos_fus.referencias) fus_anyade_texto(&t.first, 0, 0, t.second.c_str());
}
static void rotulos_panyo_fus(panyo_t *pa, struct planta_uni_t *)
{
    // find, unlike operator[], leaves the map unchanged for a panel without an entry, which then
    // draws nothing.
    auto it = prueba_fp_textos_fus.rotulos.find(pa);
    if (it == prueba_fp_textos_fus.rotulos.end()) return;
    for (const auto &t : it->second.textos) fus_anyade_texto(&t.first, 0, 0, t.second.c_str());
    // Points are taken two by two as separate segments, not a polyline: four points give 0-1 and
    // 2-3, and a fifth is ignored. Writing i + 1 < size also avoids unsigned wraparound when the
    // list is empty.
    for (size_t i = 0; i + 1 < it->second.lineas.size(); i += 2)
        fus_anyade_linea(&it->second.lineas[i], &it->second.lineas[i + 1], it->second.continuas);
}
static void etiquetas_viguetas_fus(panyo_t *pa, struct planta_uni_t *)
{
    auto it = prueba_fp_textos_fus.viguetas.find(pa);
    if (it == prueba_fp_textos_fus.viguetas.end()) return;
    for (const auto &t : it->second) fus_anyade_texto_vigueta(&t.first, 0, 0, t.second.c_str());
}
void prueba_fp_registra_dibujos_fus(void)
{
    // Filled by position: the two panel callbacks share a signature, so swapping them would still
    // compile.
    const fus_dibujos_t d = {referencias_fus, etiquetas_viguetas_fus, rotulos_panyo_fus};
    fus_registra_dibujos(&d);
}
// The comma expression registers the callbacks during static initialisation; the constant itself
// is never read.
[[maybe_unused]] static const bool s_dibujosFus = (prueba_fp_registra_dibujos_fus(), true);

int16_t mur_compatible_con_grupo(const void *, uint16_t, const struct obra_t *) { return prueba_fp_muro_compatible; }

void obra_valida_obra(struct obra_t *) {}


