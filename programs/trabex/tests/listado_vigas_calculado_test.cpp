// The beam reinforcement listing of a job calculated on the real road: the
// one-way example job without its shear wall is calculated by the driver
// (TAKRA, NOLTRA, GALEND, KIRVO, KONDRA), then TRABEX lists the beams of
// every group from its listings box (menu 1 row 11, dialog 238 with the
// placed bars and the required steel at seven points marked, to a file),
// once from the job's frames and once, under SI_BASIC, from the older
// reinforcement file ARMVIGAS.DAT.  The listing of each frame of group 1
// is read against what the design stored for its spans in ARMVIGAS.DAT
// (read here by its byte offsets): the span's length and section in its
// heading, the top steel at its ends and the bottom steel at mid-span as
// the capacity they give (area x fyd of B 400 S, 400 / 1.15 MPa, in t),
// and, from the older file, the bottom and top bars and the stirrups the
// design chose.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "aliviga.h"
#include "alivigas.h"
#include "confgce.h"
#include "farmvig.h"
#include "fichplan.h"
#include "leeplant.h"
#include "obra.h"
#include "obrafich.h"
#include "planta.h"
#include "plat_proceso.h"
#include "progvar.h"
#include "prueba_ejemplo_unidir.h"
#include "prueba_sesion.h"
#include "uni.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkstr.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";

// One span as the design stored it.
struct vano_guardado_t {
    int longitud_cm, b_cm, h_cm;
    int inf, supIzq, supDer;               // bar counts
    int diamInf, diamIzq, diamDer;         // mm
    double asInf, asIzq, asDer;            // cm2
    int diamEst, ramas, sepEst;            // stirrups: mm, legs, mm
};

class ListadoVigasCalculado : public UnidadTrabex {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
        ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
        EntornoPrueba e("VELKTEST", "1");
        ASSERT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/drumel").c_str(), nullptr), 0);
        std::string r;
        for (char c : UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")))
            if (c != '\r') r += c == '\n' ? '/' : c == '\t' ? ',' : c;
        ASSERT_EQ(r, "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/")
            << UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        lee_diseno();
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadTrabex::TearDown();
    }

    // Group 1's alignments with a frame (their number in the floor, their
    // frame's spans as ARMVIGAS.DAT holds them).
    void lee_diseno()
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        vdef_actualiza_num_pantallas();
        const bool opciones = !confgce_existe();
        if (opciones) confgce_crea(Internacional.norma);
        uni_registra_funciones_planta();
        progEje = PUNIDIR;
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        planta_uni_t *pl = fpl_lee_grupo(1, 0);
        vdefLectPlanta = 0;
        ASSERT_NE(pl, nullptr);
        char *ruta = fav_nombre_fichero(vdefObra.nombre);
        ASSERT_TRUE(fav_iniciar_lectura(ruta));
        cad_libera(ruta);
        array_t *als = pl_alivigas(pl);
        for (uint32_t k = 0; als != nullptr && k < arr_GetNumElementos(als); k++) {
            const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(als, k);
            if (!alvi_tiene_datos(a) || a->numero_portico == 0) continue;
            std::vector<vano_guardado_t> vs;
            for (int j = 1; j <= a->ntramos_calc; j++) {
                const int32_t s = fav_sector_vano(1, a->numero_portico, j);
                auto u16 = [s](int o) {
                    fav_posiciona(s, o);
                    return (int)fav_lee_entero();
                };
                auto u8 = [&](int o) { return u16(o) >> 8; };
                vs.push_back({u16(1), u8(120), u8(121), u8(58), u8(16), u8(28), u16(228), u16(230), u16(232),
                              u16(246) / 100., u16(248) / 100., u16(250) / 100., u16(234), u16(236), u16(238)});
            }
            alineaciones.push_back({(int)k + 1, vs});
        }
        fav_terminar_lectura();
        pl_borra(pl);
        fpl_libera_funciones_cambios_carga_planta();
        lpl_libera_funciones_cambios_lectura_planta();
        if (opciones) confgce_libera();
        progEje = 0;
        ASSERT_FALSE(alineaciones.empty());
    }

    // The listings box's beam listing of every group into EJEMPLO.LJA, with
    // the bars and the required steel marked; the file's text.
    std::string lista(bool basico)
    {
        GuionSesion g;
        // the box's rows: the job's data, the beam envelopes, the beam listing
        g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 2);
        // every group, to a file, the placed bars, the seven points' steel
        g.clic_item(238, 1).clic_item(238, 13).clic_aceptar(238);
        g.clic_aceptar(-1);   // "Listar"
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        if (basico) entorno.pon("SI_BASIC", "1");
        ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:2"}, {ERRORES, MENSAJES});
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(r.ficheros[MENSAJES].find("no tiene resultados de vigas"), std::string::npos) << r.ficheros[MENSAJES];
        return UnidadPrueba::lee(unidad.en("EJEMPLO.LJA"));
    }

    struct alineacion_t {
        int numero;
        std::vector<vano_guardado_t> vanos;
    };
    std::vector<alineacion_t> alineaciones;
};

// The text from the heading of frame k of group 1 to the next frame's.
std::string bloque_portico(const std::string &t, int k)
{
    char cab[48];
    snprintf(cab, sizeof cab, "PORTICO %d  (grupo 1)", k);
    const size_t i = t.find(cab);
    if (i == std::string::npos) return "";
    const size_t f = t.find("PORTICO ", i + 1);
    return t.substr(i, f == std::string::npos ? std::string::npos : f - i);
}

// The line of the block that starts with `inicio` after position desde.
std::string linea(const std::string &b, const std::string &inicio, size_t desde = 0)
{
    size_t i = b.find("\n" + inicio, desde);
    if (i == std::string::npos) return "";
    i++;
    const size_t f = b.find_first_of("\r\n", i);
    return b.substr(i, f - i);
}

// fyd of B 400 S in kp/cm2: 400 / 1.15 MPa, 1 MPa = 1000 / 9.81 / 10 kp/cm2.
const double FYD = 400. / 1.15 * 1000. / 9.81 / 10.;

TEST_F(ListadoVigasCalculado, CadaVanoMuestraSuSeccionYLaArmaduraDelDiseno)
{
    for (bool basico : {false, true}) {
        SCOPED_TRACE(basico ? "ARMVIGAS.DAT" : "frames");
        const std::string t = lista(basico);
        ASSERT_FALSE(t.empty());
        for (const alineacion_t &a : alineaciones) {
            SCOPED_TRACE("alignment " + std::to_string(a.numero));
            const std::string b = bloque_portico(t, a.numero);
            ASSERT_FALSE(b.empty()) << t;
            size_t desde = 0;
            for (size_t j = 0; j < a.vanos.size(); j++) {
                SCOPED_TRACE("span " + std::to_string(j + 1));
                const vano_guardado_t &v = a.vanos[j];
                char cab[96];
                snprintf(cab, sizeof cab, "Tramo %2d   Luz %6.2f m   %-22s  %dx%d cm", (int)j + 1, v.longitud_cm / 100.,
                         "Rectangular", v.b_cm, v.h_cm);
                const size_t i = b.find(cab, desde);
                ASSERT_NE(i, std::string::npos) << cab << "\n" << b;
                desde = i + 1;
                // seven points: the top steel at 0 and L, the bottom at L/2, in t
                const std::string sup = linea(b, "A.sup.", i), inf = linea(b, "A.inf.", i);
                ASSERT_EQ(sup.size(), 9u + 63u) << sup;
                ASSERT_EQ(inf.size(), 9u + 63u) << inf;
                auto campo = [](const std::string &l, int p) { return l.substr(9 + 9 * (size_t)p, 9); };
                const std::string nada = "      -- ";
                // whole mm2 in the file, two decimals in the listing
                auto capacidad = [&](const std::string &texto, double area) {
                    if (area <= 0) {
                        EXPECT_EQ(texto, nada);
                        return;
                    }
                    EXPECT_NEAR(std::strtod(texto.c_str(), nullptr), area * FYD / 1000., 0.03) << texto;
                };
                capacidad(campo(sup, 0), v.asIzq);
                capacidad(campo(sup, 6), v.asDer);
                capacidad(campo(inf, 3), v.asInf);
                for (int p : {1, 2, 4, 5}) EXPECT_EQ(campo(sup, p), nada) << p;
                // from the older file, the bars the design chose: the bottom
                // ones over the span, the top ones at its ends, the stirrups
                if (basico) {
                    const size_t fin = b.find("Tramo ", i + 1);
                    const std::string tramo = b.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
                    char texto[64];
                    if (v.inf > 0) {
                        snprintf(texto, sizeof texto, "%d%d L=%.2f", v.inf, v.diamInf, v.longitud_cm / 100.);
                        EXPECT_NE(tramo.find(texto), std::string::npos) << texto << "\n" << tramo;
                    }
                    for (auto [n, d] : {std::pair{v.supIzq, v.diamIzq}, {v.supDer, v.diamDer}}) {
                        if (n == 0) continue;
                        snprintf(texto, sizeof texto, "%d%d", n, d);
                        EXPECT_NE(tramo.find(texto), std::string::npos) << texto << "\n" << tramo;
                    }
                    if (v.ramas >= 2) {
                        snprintf(texto, sizeof texto, "%dE %d c/%d L=%.2f", v.ramas / 2, v.diamEst,
                                 (int)std::lround(v.sepEst / 10.), v.longitud_cm / 100.);
                        EXPECT_NE(tramo.find(texto), std::string::npos) << texto << "\n" << tramo;
                    }
                }
            }
        }
    }
}

}  // namespace
