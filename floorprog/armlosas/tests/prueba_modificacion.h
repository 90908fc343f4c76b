// prueba_modificacion.h - the floor of the slab reinforcement drawing tests
// (prueba_planta_armado.h) with what the modification's sub-commands need:
// the floor's screen, the boxes answered (cajas_dialogo.h), the floor
// mode's dialogs of UNIDIR, the pointer of each event set by the test
// (zona, punto) and the redraws counted.  The modification's state is put
// back after each test.  Header only.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "../../tests/cajas_dialogo.h"
#include "dalbarra.h"
#include "entestad.h"
#include "malbarra.h"
#include "malsel.h"
#include "modarml.h"
#include "obrapath.h"
#include "ope.h"
#include "velkdir.h"
#include "ldib.h"
#include "prueba_ldib.h"
#include "prueba_planta_armado.h"

inline int16_t prueba_mal_zona = ENTE_ZONA_DIBUJO;
inline punto_t prueba_mal_punto = {0, 0};
inline int prueba_mal_redibujos = 0;

// One bar line of a fixture mesh: alignment, ends, bundle place, grouping
// key (records of one key form a grouping; 0 none), diameter, spacing (mm
// for solid slabs, bars for waffle ones), hooks.
struct barra_prueba_t {
    int alin;
    double x0, y0, x1, y1;
    int lugar = 1;
    int grupo = 0;
    int diam = 0;
    int cada = 150;
    double pI = 0, pD = 0;
    int con_texto = 0;
};

class PruebaModificacion : public PruebaPlantaArmado {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlantaArmado::SetUp();
        abre_pantalla(&pantalla_);
        cajas_abre();
        ente_shell_t sh = {};
        sh.zona_pulsacion = [] { return prueba_mal_zona; };
        sh.punto_pulsacion = [](punto_t *p) { *p = prueba_mal_punto; };
        sh.dibuja_zona = [] { prueba_mal_redibujos++; };
        ente_registra(&sh);
        prueba_mal_zona = ENTE_ZONA_DIBUJO;
        prueba_mal_redibujos = 0;
        dal_reinicia_desplazamiento();
        vdefCambiosArmLos = 0;
        mal_crea_opciones_vista();   // as the operation has it while it runs
    }
    void TearDown() override
    {
        mal_sel_reinicia();
        mal_subcomando = 0;
        mal_ficheros_losas = -1;
        mal_libera_opciones_vista();
        malbarra_libera_dialogos();
        mal_borra_copias(pl_);
        fal_cierra_fichero();
        ldib_cierra_ficheros();
        ente_reinicia();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        PruebaPlantaArmado::TearDown();
    }
    // The floor's panel a solid slab with mesh 1 whose outer contour is the
    // rectangle (0, 0) - (3, 5), so that points find it.
    void losa_en_rectangulo()
    {
        losa_con_malla();
        pa_libera_array_recs(pa_->rec_panyo, pa_->num_recs);   // the fixture's own contour
        lista_t *c = l_crear();
        for (auto [x, y] : {std::pair<double, double>{0, 0}, {3, 0}, {3, 5}, {0, 5}}) l_insertar_cola(p_crea(x, y), c);
        pa_->rec_panyo = static_cast<lista_t **>(mem_malloc(sizeof(lista_t *)));
        pa_->rec_panyo[0] = c;
        pa_->num_recs = 1;
    }
    // The job's slab results: one group, one solid mesh (index 0, the file
    // MA001.ALO) over the panel: 'H' alignment j on y = 0.5 (j + 1), from
    // x = 0 to 3, slab 0 up to x = 1.5 (depth 0.25), slab 1 beyond (0.30).
    static void graba_resultados()
    {
        prueba_ldib_t d;
        d.plantas = {1};
        prueba_ldib_malla_t m;
        m.nx = 6, m.ny = 10;
        d.mallas = {{m}};
        ldib_cierra_ficheros();
        prueba_ldib_graba(vdefObra.nombre, d);
    }
    static std::string ruta_malla(int n = 1)
    {
        char nombre[16];
        snprintf(nombre, sizeof nombre, "MA%03d.ALO", n);
        char *r = opath_ruta_fichero(vdefObra.nombre, "RES", nombre, FALSO);
        std::string s = r;
        free(r);
        return s;
    }
    static std::string bytes(const std::string &ruta)
    {
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta.c_str(), sistema);
        std::ifstream f(sistema, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // Mesh 1 with nH alignments of each face in direction H (and one V),
    // its bars those given of face IoS.
    static void graba_malla(int nH, char IoS, const std::vector<barra_prueba_t> &barras, char clase = 'L')
    {
        const std::string r = ruta_malla();
        vdir_crea_directorios_de_fichero(r.c_str());
        int nl = 1, nh = nH, nv = 1;
        ASSERT_TRUE(fal_abre_ruta(r.c_str(), 'E', &nl, &nh, &nv, nullptr));
        for (const barra_prueba_t &b : barras) {
            const int g = b.grupo > 0 ? b.grupo : -1;
            ASSERT_TRUE(fal_anyade_barra(b.alin, 'H', IoS, b.diam, b.cada, b.pI, b.pD, b.x0, b.y0, b.x1, b.y1, g, g,
                                        b.lugar, clase, b.x0, b.y0, b.x1, b.y1, 0, 0, -1, -1, 0, 0, b.con_texto));
        }
        fal_cierra_fichero();
    }
    // The bars of an alignment as stored (the mesh file opened and closed).
    static std::vector<fal_t> alineacion(int a, char IoS)
    {
        std::vector<fal_t> r;
        int nl = 0, nh = 0, nv = 0;
        if (!fal_abre_fichero(vdefObra.nombre, 1, 'L', &nl, &nh, &nv, nullptr)) return r;
        fal_t *l = nullptr;
        int n = 0;
        fal_lee_barras_alineacion(a, 'H', IoS, &l, &n, FALSO, nullptr);
        for (const fal_t *b = l; b != nullptr; b = b->sig) r.push_back(*b);
        fal_libera_barras(l);
        fal_cierra_fichero();
        return r;
    }
    // What a pick on mesh 1 (direction H) hands the changes.
    mal_busqueda_t busqueda(char IoS, int tipo) const
    {
        mal_busqueda_t b{};
        b.nMalla = 1, b.HoV = 'H', b.IoS = IoS, b.tipo = tipo, b.coseno = 1, b.seno = 0;
        b.sepPantalla = dal_separacion_pantalla(tipo);
        b.planta = pl_;
        return b;
    }
    static opciones_vistas_armados_t *vista() { return confgce_opciones_vistas_armados(); }
    // The seven switches the modification saves, in their order.
    static std::vector<int> switches()
    {
        const opciones_vistas_armados_t *v = vista();
        return {v->ver_longitudinales,     v->ver_transversales,          v->ver_superiores,
                v->ver_inferiores,         v->ver_armaduras_refuerzo,     v->ver_armaduras_punzonamiento,
                v->ver_diametro_punzonamiento};
    }
};
