// The calculation from TRABEX on the real steps, as a user meets it: TRABEX
// started by OSTRUM as GAVRIN starts it, on the last job, in one recorded
// session: the calculation row with its first option; TRABEX hands over
// and ends, the launcher runs DRUMEL, which runs the suite's own steps on
// the job (TAKRA, NOLTRA, GALEND, KIRVO, KONDRA), then TRABEX again as the
// return program, which goes on with the session from its resume offset:
// into the column-entry mode, the column listing, out of the mode, the
// window closed.
//   - The example job made a job of one-way joist floors without its shear
//     wall (every step can take it), with its modal seismic action, a
//     static one or none: the run ends, the job reads back calculated,
//     the floor program (which drops a job's column results at its start)
//     designs the columns again from the solver's worst cases, and the
//     listing shows the forces the solver wrote; every span braced by the
//     floor that meets its top, so no span is designed as unbraced over the
//     column's whole height.
//   - The example job as shipped, with its mesh slabs: the whole road with
//     the slab steps; before the hand-over the floor program cuts every
//     column by the floors that meet it, so its spans are braced by their
//     floors and designed with their bars.  A road stopped in the slab
//     model says so, the job reads back uncalculated, no result file is
//     left and the job's files are what they were but for those spans.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "datmater.h"
#include "datsismo.h"
#include "dimenpil.h"
#include "errores_armado_vigas.h"
#include "convers.h"
#include "esfpil.h"
#include "formato.h"
#include "lstarm.h"
#include "velkmsg.h"
#include "obra.h"
#include "obrafich.h"
#include "obramat.h"
#include "obtramo.h"
#include "param.h"
#include "piezas.h"
#include "plat_proceso.h"
#include "prueba_ejemplo_unidir.h"
#include "prueba_envolventes_viguetas.h"
#include "prueba_sesion.h"
#include "servidor_x_prueba.h"
#include "sesion_obra_nueva.h"
#include "camino_trabex.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkio.h"
#include "acciones.h"
#include "fal.h"
#include "losals.h"
#include "momento_nudo_losa.h"
#include "velkfrnt.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
// the chapter of the column listing that lists the forces of every
// hypothesis (its fifth row)
const int16_t CAPITULO_HIPOTESIS = CJ_CAPITULO_PRIMER + 4;

// The cells of a compressed listing's tables, (row, column, line) -> text.
std::map<std::tuple<int, int, int>, std::string> celdas(const std::string &listado)
{
    std::map<std::tuple<int, int, int>, std::string> c;
    std::vector<std::string> ls;
    size_t p = 0;
    while (p < listado.size()) {
        size_t q = listado.find('\n', p);
        if (q == std::string::npos) q = listado.size();
        std::string l = listado.substr(p, q - p);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        ls.push_back(l);
        p = q + 1;
    }
    auto numero = [](const std::string &t) { return !t.empty() && isdigit((unsigned char)t[0]); };
    for (size_t i = 0; i + 5 < ls.size(); i++)
        if ((ls[i] == "T" || ls[i] == "N") && numero(ls[i + 2]) && numero(ls[i + 3]) && numero(ls[i + 4]))
            c[{std::stoi(ls[i + 2]), std::stoi(ls[i + 3]), std::stoi(ls[i + 4])}] = ls[i + 5];
    return c;
}

class CaminoCalculo : public CaminoTrabex {
protected:
    // The calculation row and its first option; the panel check runs on
    // the next event, a move of the pointer over the plan after a click on
    // it, and TRABEX hands over.
    static GuionSesion calcula() { return guion_calcula(); }
    // The calculation, then, back on the calculated job (whose column
    // results the floor program drops at its start), the calculation row's
    // re-reinforcement, which designs the columns again from the solver's
    // worst cases (the fourth option: the two post-processing ones come
    // on for a job its calculation left beam frames to); the column listing of the column-entry mode, out of the
    // mode, the window closed.
    static GuionSesion calcula_y_lista()
    {
        GuionSesion g = calcula();
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 3);
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(21, 741).clic_item(-1, 0);
        g.clic_item(FRT_DLG_CAPITULOS, CAPITULO_HIPOTESIS).clic_aceptar(FRT_DLG_CAPITULOS).clic_aceptar(-1).clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }

    // The calculation, and back on the job the window closed: the session
    // kept for tools/ejemplo/calculo.sh.
    static GuionSesion calcula_y_sale()
    {
        GuionSesion g = calcula();
        g.cierra().clic_aceptar(-1);
        return g;
    }

    // The launcher as GAVRIN starts it, the session put first; headless
    // unless ventanas names another window system.
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        return corre_lanzador(g, ventanas, true);   // the column-entry mode's listings row
    }
    // The files of the job's results folder, by name, with their contents.
    std::map<std::string, std::string> carpeta_de_resultados() const
    {
        std::map<std::string, std::string> f;
        if (!std::filesystem::exists(datos / "EJEMPLO.TMP")) return f;
        for (auto &e : std::filesystem::directory_iterator(datos / "EJEMPLO.TMP"))
            if (e.is_regular_file()) f[e.path().filename().string()] = UnidadPrueba::lee(e.path());
        return f;
    }

    void calcula_variante(prueba_sismo_unidir_t sismo);
    void calcula_con_la_sesion_guardada(const char *ventanas);

    // The reinforcement of every span of the job on the drive, a line a span.
    std::string armados()
    {
        lee_obra();
        std::string t;
        for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
            const pilar_t &p = vdefObra.pilar[i];
            for (uint16_t k = 0; k < obtramo_num_tramos(&p); k++) {
                const tramo_result_t *r = obtramo_resultado(&p, k);
                char l[256];
                if (r == NULL) snprintf(l, sizeof l, "%s %u: sin resultado\n", p.ref, (unsigned)k);
                else
                    snprintf(l, sizeof l, "%s %u: %s esq %u/%u caras %u/%u %u/%u cercos %u/%.3f\n", p.ref, (unsigned)k,
                             r->insuficiente ? "insuficiente" : "bien", (unsigned)r->rr.esq.numBarras,
                             (unsigned)r->rr.esq.indDiam, (unsigned)r->rr.caraX.numBarras, (unsigned)r->rr.caraX.indDiam,
                             (unsigned)r->rr.caraY.numBarras, (unsigned)r->rr.caraY.indDiam, (unsigned)r->rr.estrR.indDiam,
                             r->rr.estrR.separacion);
                t += l;
            }
        }
        obra_libera(&vdefObra);
        return t;
    }

    // Every support zone of the job's columns in order: each column's base,
    // then its spans below its first floor and floor by floor.
    static std::vector<tramo_pilar_t> zonas()
    {
        std::vector<tramo_pilar_t> z;
        for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
            const pilar_t &p = vdefObra.pilar[i];
            z.push_back(tramo_pilar_t{p.cota_inf_apoyo_gpi, p.cota_sup_apoyo_gpi, p.tipo_tramo_apoyo_gpi});
            for (uint16_t k = 0; k < p.tramos_gpi.numTramos; k++) z.push_back(p.tramos_gpi.tramo[k]);
            for (uint16_t f = 0; f < p.numPlantas; f++)
                for (uint16_t k = 0; k < p.planta[f].tramos.numTramos; k++) z.push_back(p.planta[f].tramos.tramo[k]);
        }
        return z;
    }
    static void pon_zonas(const std::vector<tramo_pilar_t> &z)
    {
        size_t n = 0;
        for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
            pilar_t &p = vdefObra.pilar[i];
            p.cota_inf_apoyo_gpi = z[n].cota_inferior;
            p.cota_sup_apoyo_gpi = z[n].cota_superior;
            p.tipo_tramo_apoyo_gpi = z[n++].tipo_tramo;
            for (uint16_t k = 0; k < p.tramos_gpi.numTramos; k++) p.tramos_gpi.tramo[k] = z[n++];
            for (uint16_t f = 0; f < p.numPlantas; f++)
                for (uint16_t k = 0; k < p.planta[f].tramos.numTramos; k++) p.planta[f].tramos.tramo[k] = z[n++];
        }
    }

    void lee_obra()
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    }
};

// The one-way variant with the seismic action given, calculated from
// TRABEX, designed again and listed.
void CaminoCalculo::calcula_variante(prueba_sismo_unidir_t sismo)
{
    ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, sismo));
    ResultadoSesion r = corre(calcula_y_lista());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/");
    EXPECT_EQ(r.ficheros[ERRORES], "");
    // nothing said about the calculation but the beam spans the example's
    // beam tables cannot reinforce: it ended
    const std::string mensajes = prueba_sin_errores_de_armado(r.ficheros[MENSAJES]);
    EXPECT_EQ(mensajes.find("lculo"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(mensajes.find("dimensionado de pilares"), std::string::npos) << r.ficheros[MENSAJES];
    // the hand-over consumed, the session played to its end across the
    // three programs
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/programa.cfg")));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/spawner.ini")));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    for (const char *e : {"EHP", "EPP", "DPP", "DES"})
        EXPECT_TRUE(std::filesystem::exists(datos / "EJEMPLO.TMP" / (std::string("EJEMPLO.") + e))) << e;

    lee_obra();
    EXPECT_TRUE(vdefObra.calculada);
    EXPECT_TRUE(vdefObra.con_resultados);
    // the joists' envelopes as the floor program's envelope view reads them
    int alineaciones = 0, continuas = 0;
    prueba_envolventes_viguetas(&vdefObra, &alineaciones, &continuas);
    EXPECT_GT(alineaciones, 0);
    ASSERT_EQ(vdefObra.numPilares, 12);
    // The solver's forces at the foot of every column under the dead load:
    // compression, and the twelve together carry the building's weight.
    FILE *f = esfpil_abre_fichero_esfuerzos_si_existe(vdefObra.nombre);
    ASSERT_NE(f, nullptr);
    const uint16_t total = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    double suma = 0;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t &p = vdefObra.pilar[i];
        SCOPED_TRACE(p.ref != NULL ? p.ref : "");
        ASSERT_GT(obtramo_num_tramos(&p), 0);
        const calc_tramo_t *c = obtramo_calculo(&p, 0);
        ASSERT_NE(c, nullptr);
        double N, Mx, My, Qx, Qy, T;
        ASSERT_TRUE(esfpil_lee_esfuerzos_punto(c->posEsfuerzos, 0, 0, 1.0, c->numPuntosEsf, total, &N, &Mx, &My, &Qx,
                                               &Qy, &T, f));
        EXPECT_GT(N, 1.0);
        suma += N;
        // every span designed by the column design step
        ASSERT_NE(p.result, nullptr);
        for (uint16_t t = 0; t < obtramo_num_tramos(&p); t++) EXPECT_NE(obtramo_resultado(&p, t), nullptr) << t;
    }
    lc_fclose(f);
    EXPECT_GT(suma, 100.0);

    // The column listing the return run wrote, its forces chapter: the
    // first column's first hypothesis, the axial force at the bottom of its
    // top span as the solver wrote it.
    const pilar_t &p0 = vdefObra.pilar[0];
    const calc_tramo_t *arriba = obtramo_calculo(&p0, (uint16_t)(obtramo_num_tramos(&p0) - 1));
    ASSERT_NE(arriba, nullptr);
    f = esfpil_abre_fichero_esfuerzos_si_existe(vdefObra.nombre);
    ASSERT_NE(f, nullptr);
    double N, Mx, My, Qx, Qy, T;
    ASSERT_TRUE(esfpil_lee_esfuerzos_punto(arriba->posEsfuerzos, 0, 0, 1.0, arriba->numPuntosEsf, total, &N, &Mx, &My,
                                           &Qx, &Qy, &T, f));
    lc_fclose(f);
    EXPECT_GT(N, 0.5);
    const std::string l = UnidadPrueba::lee(datos / "EJEMPLO.LST");
    const size_t h = l.find(msg_texto("/usr/VELK/Q8W/ENTPIL2", 1122));
    ASSERT_NE(h, std::string::npos) << l;
    const auto hip = celdas(l.substr(h));
    static const bool conversiones = (conv_inicia(), true);   // once a process
    (void)conversiones;
    char n[LSTARM_TAM_NUMERO];
    lstarm_formato_numero(conv_convierte(1, 6, vdefObra.datosCalc->coefH[0] * N), n);
    ASSERT_TRUE(hip.count({2, 0, 0}) && hip.count({2, 4, 0})) << l;
    EXPECT_EQ(hip.at({2, 0, 0}), p0.ref);
    EXPECT_EQ(hip.at({2, 4, 0}), n);
}

TEST_F(CaminoCalculo, SinSismoSeCalculaYSusPilaresSeListan)
{
    calcula_variante(PRUEBA_UNIDIR_SIN_SISMO);
    // Every span braced at its top by the floor that meets it (the floor
    // program cuts the columns before it hands the job over), so the column design's buckling length is the storey's
    // clear height, never the column's whole height, and every span is
    // designed with its bars: the ground storey of the middle line too
    // (0.30 x 0.30, N about 50 t, a wind moment of 2.9 t m), which a hand
    // design passes with the code's minimum of a few cm2.
    ASSERT_NE(vdefObra.nombre, nullptr);
    size_t tramos = 0;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t &p = vdefObra.pilar[i];
        for (uint16_t t = 0; t < obtramo_num_tramos(&p); t++) {
            SCOPED_TRACE(testing::Message() << p.ref << " tramo " << t);
            double ci, ca, cb, cs, Lx, Ly, L;
            obtramo_cotas(&vdefObra, &p, t, &ci, &ca, &cb, &cs);
            obtramo_longitudes_pandeo(&vdefObra, &p, t, &Lx, &Ly, &L);
            EXPECT_GE(cs - cb, 0.25);   // the zone: at least the slab's depth
            EXPECT_NEAR(L, cb - ca, 1e-9);
            EXPECT_LT(L, 4.0);
            const tramo_result_t *r = obtramo_resultado(&p, t);
            ASSERT_NE(r, nullptr);
            tramos++;
            EXPECT_FALSE(r->insuficiente);
            EXPECT_GE(r->rr.esq.numBarras, 4);
        }
    }
    EXPECT_EQ(tramos, 48u);
}

TEST_F(CaminoCalculo, ConSismoEstaticoSeCalculaYSusPilaresSeListan)
{
    calcula_variante(PRUEBA_UNIDIR_ESTATICO);
}

TEST_F(CaminoCalculo, ConSismoDinamicoSeCalculaYSusPilaresSeListan)
{
    calcula_variante(PRUEBA_UNIDIR_DINAMICO);
}

// The session kept for the README's calculation, on the job it runs on:
// the whole road, the job calculated; headless and on a private X server.
void CaminoCalculo::calcula_con_la_sesion_guardada(const char *ventanas)
{
    ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_DINAMICO));
    ResultadoSesion r = corre(sesion_guardada(calcula_y_sale(), "calculo.log"), ventanas);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/");
    // the solver took the job's nine modes
    const std::string galend = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/GALEND.LST"));
    EXPECT_NE(galend.find("Modos: 9 ("), std::string::npos) << galend;
    EXPECT_NE(galend.find("Modo 9: periodo"), std::string::npos) << galend;
    EXPECT_EQ(r.ficheros[ERRORES], "");
    // nothing said but the beam spans the example's beam tables cannot reinforce
    EXPECT_EQ(prueba_sin_errores_de_armado(r.ficheros[MENSAJES]), "") << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    lee_obra();
    EXPECT_TRUE(vdefObra.calculada);
}

TEST_F(CaminoCalculo, LaSesionGuardadaCalculaLaVarianteDinamica)
{
    calcula_con_la_sesion_guardada("headless");
}

TEST_F(CaminoCalculo, LaSesionGuardadaCalculaLaVarianteDinamicaEnX11)
{
    ServidorX x;
    if (!x.arranca()) FAIL() << x.error();
    EntornoPrueba pantalla("DISPLAY", x.pantalla().c_str());
    calcula_con_la_sesion_guardada("x11");
}

// The columns designed again from TRABEX (the calculation row's
// re-reinforcement) get the reinforcement the column design step gave.
TEST_F(CaminoCalculo, ElRearmadoDeTrabexDaElArmadoDelCalculo)
{
    ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_DINAMICO));
    {
        EntornoPrueba e("VELKTEST", "1");
        ASSERT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/drumel").c_str(), nullptr), 0);
    }
    ASSERT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/");
    const std::string del_calculo = armados();
    ASSERT_EQ(del_calculo.find("sin resultado"), std::string::npos) << del_calculo;
    GuionSesion g;
    // the fourth option shown: post-processing by redesign and by check come first
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 3);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    prepara_sesion(unidad, g);
    EntornoPrueba e("VELKTEST", "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:1"}, {ERRORES, MENSAJES});
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(armados(), del_calculo);
}

// A good calculation, then one whose solver is killed: TRABEX names the
// step and its code, the job is left uncalculated and none of the first
// calculation's result files is left beside the second's; the next
// calculation runs from the start and gives the first one's results.
TEST_F(CaminoCalculo, UnPasoMatadoDejaLaObraLimpiaYElCalculoSiguienteEmpiezaDeCero)
{
    ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
    ResultadoSesion r = corre(calcula_y_sale());
    ASSERT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/") << r.ficheros[MENSAJES];
    const std::map<std::string, std::string> buenos = carpeta_de_resultados();
    ASSERT_TRUE(buenos.count("EJEMPLO.EHP") && buenos.count("EJEMPLO.EPP"));

    // the solver killed by a signal as it runs
    const std::filesystem::path galend = unidad.en("usr/VELK/win32/galend"), real = unidad.en("galend.real");
    std::filesystem::rename(galend, real);
    std::filesystem::create_symlink(PASO_SIMULADO, galend);
    {
        EntornoPrueba matado("PASO_GALEND", "S9");
        r = corre(calcula_y_sale());
    }
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES];
    EXPECT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,137,/fin,4/");
    EXPECT_NE(r.ficheros[MENSAJES].find("El c\xA0lculo se ha detenido en galend (c\xA2" "digo 137)"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("La obra queda sin calcular."), std::string::npos) << r.ficheros[MENSAJES];
    lee_obra();
    EXPECT_FALSE(vdefObra.calculada);
    EXPECT_FALSE(vdefObra.con_resultados);
    obra_libera(&vdefObra);
    // nothing of the good calculation's results is left: the folder holds
    // the pre-processor's listing of the new model alone
    std::vector<std::string> quedan;
    for (const auto &f : carpeta_de_resultados()) quedan.push_back(f.first);
    EXPECT_EQ(quedan, std::vector<std::string>{"MODELO.LST"});

    // the solver back: the whole road again, the first results again
    std::filesystem::remove(galend);
    std::filesystem::rename(real, galend);
    r = corre(calcula_y_sale());
    EXPECT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/") << r.ficheros[MENSAJES];
    lee_obra();
    EXPECT_TRUE(vdefObra.calculada);
    const std::map<std::string, std::string> otra_vez = carpeta_de_resultados();
    for (const char *f : {"EJEMPLO.EHP", "EJEMPLO.DES", "EJEMPLO.EPP"}) {
        ASSERT_TRUE(otra_vez.count(f)) << f;
        EXPECT_TRUE(otra_vez.at(f) == buenos.at(f)) << f;
    }
}

// The driver alone, with no floor program to save the job when it comes
// back (a session that stalls, a user who quits): a step that fails after
// the pre-processor and the solver have written the job leaves it on the
// drive byte for byte as it was, uncalculated, and no copy of it behind.
TEST_F(CaminoCalculo, UnPasoFallidoDejaLaObraComoEraSinQueTrabexLaGrabe)
{
    struct {
        const char *paso, *variable, *fin, *registro;
    } casos[] = {
        {"galend", "PASO_GALEND", "S9", "drumel/takra,0,/noltra,0,/galend,137,/fin,4/"},
        {"kirvo", "PASO_KIRVO", "4", "drumel/takra,0,/noltra,0,/galend,0,/kirvo,4,/fin,4/"},
    };
    ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
    lee_obra();
    ASSERT_FALSE(vdefObra.calculada);
    obra_libera(&vdefObra);
    const std::map<std::string, std::string> antes = ficheros_obra();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.paso);
        const std::filesystem::path paso = unidad.en(std::string("usr/VELK/win32/") + c.paso),
                                    real = unidad.en(std::string(c.paso) + ".real");
        std::filesystem::rename(paso, real);
        std::filesystem::create_symlink(PASO_SIMULADO, paso);
        ResultadoSesion r;
        {
            EntornoPrueba entorno("VELKTEST", "1");
            entorno.pon(c.variable, c.fin);
            r = prueba_ejecuta_programa(unidad, unidad.en("usr/VELK/win32/drumel").string(), {}, {});
        }
        std::filesystem::remove(paso);
        std::filesystem::rename(real, paso);
        EXPECT_EQ(r.codigo, 4);
        EXPECT_EQ(registro(), c.registro);
        const std::map<std::string, std::string> despues = ficheros_obra();
        for (const auto &[nombre, contenido] : antes) {
            auto d = despues.find(nombre);
            ASSERT_NE(d, despues.end()) << nombre;
            EXPECT_TRUE(d->second == contenido) << nombre << " ha cambiado";
        }
        lee_obra();
        EXPECT_FALSE(vdefObra.calculada);
        EXPECT_FALSE(vdefObra.con_resultados);
        obra_libera(&vdefObra);
        EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/OBRA.ANT")));
    }
}

// The example job's slabs go through the slab model, the solver, which
// condenses their patches, the slab post-processing, which consumes the
// slab model's work files, the slab reinforcement, which lays every mesh's
// bars, and the punching check (the example's columns stand on its slabs'
// edges, where the slab model draws no punching contour); the job comes
// back calculated.  The
// calculation's mesh list numbered each floor's meshes as the slab model
// forms them, so the reinforcement found one block a mesh of the slab files.
TEST_F(CaminoCalculo, LaObraDeEjemploSeCalculaConSusLosasArmadasYComprobadasAPunzonamiento)
{
    const std::map<std::string, std::string> antes = ficheros_obra();
    ResultadoSesion r = corre(sesion_guardada(calcula_y_sale(), "calculo.log"));
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(registro(), "drumel/takra,11,/dorvale,0,/noltra,0,/galend,0,/marnek,0,/vestrin,0,/quellin,0,/kirvo,0,"
                          "/kondra,0,/fin,0/")
        << r.ficheros[MENSAJES];
    // the solver's model holds the slabs' patches after the walls' panels
    const std::string sst = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/PARAMETR.SST"));
    EXPECT_GT(sst.size(), 28u * 4) << "the patches follow TAKRA's four panels";
    // the slab model's work files are consumed
    for (const char *f : {"RETAL.TMP", "BARRAS.000", "AGRUPACI.000", "SUELTAS.LOS"})
        EXPECT_FALSE(std::filesystem::exists(unidad.en(std::string("usr/VELK/TEMPORAL/") + f))) << f;
    lee_obra();
    EXPECT_TRUE(vdefObra.calculada);
    obra_libera(&vdefObra);
    // the slab header gives the number of meshes and of their nodes
    lc_fichero_ls_t *ali = lc_abre_fichero_ls(OBRA, "ali", "rb"), *idx = lc_abre_fichero_ls(OBRA, "idx", "rb");
    ASSERT_NE(ali, nullptr);
    ASSERT_NE(idx, nullptr);
    lc_datos_losas_t d{};
    ASSERT_TRUE(lc_lee_datos_losas(ali, idx, &d));
    lc_cierra_fichero_ls(ali);
    lc_cierra_fichero_ls(idx);
    const uint16_t mallas = d.numMallas;
    const uint64_t nudos = d.primerRegistroMalla[d.numMallas];
    lc_libera_datos_losas(&d);
    ASSERT_EQ(mallas, 2u) << "the solid slab of group 2 and the waffle of group 3";
    // every node's four reinforcement quantities, and every mesh's bars
    const std::filesystem::path tmp = datos / "EJEMPLO.TMP";
    ASSERT_TRUE(std::filesystem::exists(tmp / "LS.cua"));
    EXPECT_EQ(std::filesystem::file_size(tmp / "LS.cua"), nudos * 16);
    EXPECT_TRUE(std::filesystem::exists(tmp / "LS.ley"));
    for (int m = 1; m <= mallas; m++) {
        SCOPED_TRACE(m);
        int nl = 0, nh = 0, nv = 0;
        ASSERT_TRUE(fal_abre_fichero(OBRA, m, 'L', &nl, &nh, &nv, NULL));
        EXPECT_GE(nl, 1);
        int barras[2] = {0, 0};   // bottom, top
        for (char HoV : {'H', 'V'})
            for (int a = 0; a < (HoV == 'H' ? nh : nv); a++)
                for (char IoS : {'I', 'S'}) {
                    fal_t *lista = NULL;
                    int n = 0;
                    ASSERT_TRUE(fal_lee_barras_alineacion(a, HoV, IoS, &lista, &n, CIERTO, NULL));
                    barras[IoS == 'S'] += n;
                    fal_libera_barras(lista);
                }
        fal_cierra_fichero();
        // the base mesh carries the solid slab's bottom; the top over the
        // columns needs bars in both
        EXPECT_GT(barras[1], 0) << "top bars over the columns";
        if (m == 2) {
            EXPECT_GT(barras[0], 0) << "the waffle's rib bars";
        }
    }
    // nothing the user made is lost
    const std::map<std::string, std::string> despues = ficheros_obra();
    for (const auto &[nombre, contenido] : antes) EXPECT_TRUE(despues.count(nombre)) << nombre;
}

// With the test tree's stand-in under the names of the slab reinforcement
// and punching steps, the road goes on past the slab post-processing: the
// job's slab results stay on the drive, each file whole for the job's slab
// header (LS.des and LS.esf a record a node, floor and hypothesis, LS.env a
// record a node, LS.cua emptied, BARRLOSA.RES NH blocks of PARAMETR.PRV's S).
TEST_F(CaminoCalculo, PasadoElPostprocesoDeLosasLaObraTieneSusResultadosDeLosas)
{
    for (const char *p : {"vestrin", "quellin"}) {
        const std::filesystem::path paso = unidad.en(std::string("usr/VELK/win32/") + p);
        std::filesystem::remove(paso);
        std::filesystem::create_symlink(PASO_SIMULADO, paso);
    }
    ResultadoSesion r = corre(sesion_guardada(calcula_y_sale(), "calculo.log"));
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(registro(), "drumel/takra,11,/dorvale,0,/noltra,0,/galend,0,/marnek,0,/vestrin,0,/quellin,0,/kirvo,0,"
                          "/kondra,0,/fin,0/");
    // the slab header the slab model wrote gives every file's length
    lc_fichero_ls_t *ali = lc_abre_fichero_ls(OBRA, "ali", "rb"), *idx = lc_abre_fichero_ls(OBRA, "idx", "rb");
    ASSERT_NE(ali, nullptr);
    ASSERT_NE(idx, nullptr);
    lc_datos_losas_t d{};
    ASSERT_TRUE(lc_lee_datos_losas(ali, idx, &d));
    lc_cierra_fichero_ls(ali);
    lc_cierra_fichero_ls(idx);
    const uint64_t NH = (uint64_t)d.numHipotesisFrontEstaticas + d.numModos;
    const uint64_t bloques = d.primerRegistroPlantasMalla[d.numMallas], nudos = d.primerRegistroMalla[d.numMallas];
    lc_libera_datos_losas(&d);
    ASSERT_GT(bloques, 0u);
    ASSERT_GT(NH, 0u);
    auto tam = [&](const std::filesystem::path &f) {
        return std::filesystem::exists(f) ? (uint64_t)std::filesystem::file_size(f) : UINT64_MAX;
    };
    const std::filesystem::path tmp = datos / "EJEMPLO.TMP";
    EXPECT_EQ(tam(tmp / "LS.des"), bloques * NH * 24);
    EXPECT_EQ(tam(tmp / "LS.esf"), bloques * NH * 20);
    EXPECT_EQ(tam(tmp / "LS.env"), nudos * 24);
    EXPECT_EQ(tam(tmp / "LS.cua"), 0u);
    // BARRLOSA.RES: NH blocks of S doubles, S the 32-bit value after the
    // parameter record's byte kept at 8 (TAKRA's, 3 a bar node and storey)
    front_t f{};
    fr_lee_front(&f, CIERTO, [](const uint16_t *v, FILE *x) -> void * { return datsismo_lee(v, x); });
    const uint64_t S = (uint64_t)f.campo_long;
    fr_libera_front(&f, [](void **x) { datsismo_libera((datsismo_t **)x); });
    EXPECT_GT(S, 0u);
    EXPECT_EQ(tam(unidad.en("usr/VELK/FRONT/BARRLOSA.RES")), NH * S * 8);
    // the groups' bar-node counts KIRVO found its beams in the slabs by:
    // "NBGR", version 1, a u32 NB, a u16 storey count and a u32 node step a
    // group, NB and the storeys giving the bar nodes S counts three values of
    {
        const std::string n = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/NUDBARRA.DAT"));
        ASSERT_GE(n.size(), 8u);
        auto u = [&](size_t i, int b) {
            uint64_t v = 0;
            for (int k = 0; k < b; k++) v |= (uint64_t)(uint8_t)n[i + k] << (8 * k);
            return v;
        };
        EXPECT_EQ(n.substr(0, 4), "NBGR");
        EXPECT_EQ(u(4, 2), 1u);
        ASSERT_EQ(n.size(), 8 + 10 * u(6, 2));
        uint64_t nudos = 0, conNudos = 0;
        for (size_t g = 0; g < u(6, 2); g++) {
            nudos += u(8 + 10 * g, 4) * u(12 + 10 * g, 2);
            conNudos += u(8 + 10 * g, 4) > 0;
        }
        EXPECT_EQ(3 * nudos, S);
        EXPECT_GT(conNudos, 1u);   // the job's two groups with mesh slabs
    }
    for (const char *w : {"RETAL.TMP", "BARRAS.000", "AGRUPACI.000"})
        EXPECT_FALSE(std::filesystem::exists(unidad.en(std::string("usr/VELK/TEMPORAL/") + w))) << w;
    lee_obra();
    EXPECT_TRUE(vdefObra.calculada);
}

// The slab nodes' moments of the example job worked by hand from its
// result files (momento_nudo_losa.h): under the output level 1 the slab
// results step keeps its bars in the job's debug folder.
TEST_F(CaminoCalculo, LosMomentosDeLosNudosDeLosasSonLosDeSusBarras)
{
    for (const char *p : {"vestrin", "quellin"}) {
        const std::filesystem::path paso = unidad.en(std::string("usr/VELK/win32/") + p);
        std::filesystem::remove(paso);
        std::filesystem::create_symlink(PASO_SIMULADO, paso);
    }
    EntornoPrueba salida("SALIDA", "1");
    ResultadoSesion r = corre(sesion_guardada(calcula_y_sale(), "calculo.log"));
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    lc_fichero_ls_t *ali = lc_abre_fichero_ls(OBRA, "ali", "rb"), *idx = lc_abre_fichero_ls(OBRA, "idx", "rb");
    ASSERT_NE(ali, nullptr);
    ASSERT_NE(idx, nullptr);
    lc_datos_losas_t d{};
    ASSERT_TRUE(lc_lee_datos_losas(ali, idx, &d));
    lc_cierra_fichero_ls(ali);
    lc_cierra_fichero_ls(idx);
    int comprobados = 0;
    EXPECT_EQ(comprueba_momentos_nudos_losa(unidad, datos / "EJEMPLO.TMP", "EJEMPLO", d, 6, &comprobados), "");
    EXPECT_GE(comprobados, 6);
    lc_libera_datos_losas(&d);
}

// A refusal of the slab model comes back the same way, with its reason:
// COEFMULTTOR 0 stops DORVALE with 1, the driver stops, the job stays
// uncalculated and nothing of the user's changes.
TEST_F(CaminoCalculo, UnRechazoDelModeloDeLosasVuelveConSuMotivo)
{
    const std::map<std::string, std::string> antes = ficheros_obra();
    lee_obra();
    const std::vector<tramo_pilar_t> zonasAntes = zonas();
    obra_libera(&vdefObra);
    EntornoPrueba coef("COEFMULTTOR", "0");
    ResultadoSesion r = corre(sesion_guardada(calcula_y_sale(), "calculo.log"));
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string reg = registro();
    EXPECT_EQ(reg.rfind("drumel/takra,11,/dorvale,1,COEFMULTTOR = \"0\"", 0), 0u) << reg;
    EXPECT_NE(reg.find("/fin,4/"), std::string::npos) << reg;
    EXPECT_EQ(reg.find("noltra"), std::string::npos) << reg;
    EXPECT_NE(r.ficheros[MENSAJES].find("El c\xA0lculo se ha detenido en dorvale (c\xA2" "digo 1): COEFMULTTOR"),
              std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("La obra queda sin calcular."), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(resultados_en_disco(), std::vector<std::string>{});
    // The job keeps what the floor program did before the hand-over: its
    // columns cut by the floors (P1's zone at the ground floor, the two
    // edge beams 0.50 deep); with those zones put back as they were the job
    // file is byte for byte what it was.
    lee_obra();
    EXPECT_FALSE(vdefObra.calculada);
    const pilar_t &p1 = vdefObra.pilar[0];
    ASSERT_GE(p1.numPlantas, 1);
    ASSERT_EQ(p1.planta[0].tramos.numTramos, 1);
    EXPECT_NEAR(p1.planta[0].tramos.tramo[0].cota_inferior, -0.50, 1e-9);
    EXPECT_NEAR(p1.planta[0].tramos.tramo[0].cota_superior, 0.0, 1e-9);
    std::vector<tramo_pilar_t> z = zonas();
    ASSERT_EQ(z.size(), zonasAntes.size());
    EXPECT_FALSE(std::equal(z.begin(), z.end(), zonasAntes.begin(), [](const tramo_pilar_t &a, const tramo_pilar_t &b) {
        return a.cota_inferior == b.cota_inferior && a.cota_superior == b.cota_superior && a.tipo_tramo == b.tipo_tramo;
    }));
    pon_zonas(zonasAntes);
    cad_libera(vdefObra.nombre);
    vdefObra.nombre = cad_duplica("\\USR\\VELK\\Q8W\\DATOS\\COPIA.Q8E");
    obra_graba(&vdefObra);
    obra_libera(&vdefObra);
    EXPECT_TRUE(UnidadPrueba::lee(datos / "COPIA.Q8E") == antes.at("EJEMPLO.Q8E")) << "the job changed beyond its spans";
    const std::map<std::string, std::string> despues = ficheros_obra();
    for (const auto &[nombre, contenido] : antes) {
        auto d = despues.find(nombre);
        ASSERT_NE(d, despues.end()) << nombre;
        if (nombre == "EJEMPLO.Q8E") continue;
        EXPECT_TRUE(d->second == contenido) << nombre << " ha cambiado";
    }
}

}  // namespace

// The example job as shipped, calculated from TRABEX: before the hand-over
// the floor program cuts every column by the floors that meet it, so each
// span is braced at its top by its floor's depth and designed over its
// storey.  Column P1 by hand: 0.30 x 0.30 at the corner (0, 0), founded at
// level 0 (the foundation holds the columns alone: a base of no depth),
// floors at 4, 7, 10 and 13 m; at every floor the two edge beams 0.30 x 0.50
// that meet it, dropped 0.50 below the floor (deeper than the joist floor's
// 0.30), so its zone at each floor is [level - 0.50, level].  Going up, span
// t runs from the top of the zone below (level t) to the underside of the
// zone above (level t+1 - 0.50): 0 to 3.50 on the ground storey, 2.50 on the
// others; no zone is thinner than 0.01 m, so no buckling length runs past a
// floor, and with the buckling coefficients 1 of the example's floors and
// columns Lk = L.  Slenderness lambda = Lk / i, i = 0.30 / sqrt(12) =
// 0.0866 m: 40.4 and 28.9, under the limit 100 that the job's code (EHE-08,
// concrete code 1) sets to its approximate method (art. 43.5), where the
// column with no floor bracing it had Lk = 13 m and lambda = 150.1.
TEST_F(CaminoCalculo, LosPilaresDelEjemploSeArriostranEnCadaPlantaYSeDimensionan)
{
    ResultadoSesion r = corre(sesion_guardada(calcula_y_sale(), "calculo.log"));
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(registro(), "drumel/takra,11,/dorvale,0,/noltra,0,/galend,0,/marnek,0,/vestrin,0,/quellin,0,/kirvo,0,"
                          "/kondra,0,/fin,0/");
    lee_obra();
    ASSERT_TRUE(vdefObra.calculada);
    ASSERT_TRUE(vdefObra.con_resultados);
    ASSERT_EQ(vdefObra.normaHorm, 1);
    const double niveles[5] = {0.0, 4.0, 7.0, 10.0, 13.0};
    ASSERT_EQ(vdefObra.numPlantas, 4);
    for (uint16_t k = 0; k <= 4; k++) ASSERT_NEAR(obra_cota_planta(&vdefObra, k), niveles[k], 1e-9) << k;

    const pilar_t &p1 = vdefObra.pilar[0];
    ASSERT_STREQ(p1.ref, "P1");
    ASSERT_EQ(obtramo_num_tramos(&p1), 4);
    const double canto = 0.50, lado = 0.30;
    const double Lk[4] = {3.50, 2.50, 2.50, 2.50}, esbeltez[4] = {40.41, 28.87, 28.87, 28.87};
    const double radio = lado / std::sqrt(12.0);
    EXPECT_NEAR(radio, 0.0866, 5e-5);
    EXPECT_NEAR(13.0 / radio, 150.1, 0.05);   // the whole column, unbraced: over the limit
    dmater_lee_datmater(vdefObra.normaHorm, 1);
    const serie_diametros_t *barras = dmater_serie_diametros_acero(obra_indice_acero_barras_pilares(&vdefObra));
    ASSERT_NE(barras, nullptr);
    FILE *f = esfpil_abre_fichero_esfuerzos_si_existe(vdefObra.nombre);
    ASSERT_NE(f, nullptr);
    const uint16_t total = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    for (uint16_t t = 0; t < 4; t++) {
        SCOPED_TRACE(testing::Message() << "P1 span " << t);
        const planta_pilar_t *pl = obtramo_planta_pilar(&p1, t);
        ASSERT_NEAR(descpiez_hdim_x(pl->pieza), lado, 1e-9);
        ASSERT_NEAR(descpiez_hdim_y(pl->pieza), lado, 1e-9);
        double ci, ca, cb, cs, Lx, Ly, L;
        obtramo_cotas(&vdefObra, &p1, t, &ci, &ca, &cb, &cs);
        EXPECT_NEAR(ci, t == 0 ? 0.0 : niveles[t] - canto, 1e-9);
        EXPECT_NEAR(ca, niveles[t], 1e-9);
        EXPECT_NEAR(cb, niveles[t + 1] - canto, 1e-9);
        EXPECT_NEAR(cs, niveles[t + 1], 1e-9);
        obtramo_longitudes_pandeo(&vdefObra, &p1, t, &Lx, &Ly, &L);
        EXPECT_NEAR(L, Lk[t], 1e-9);
        EXPECT_NEAR(Lx, Lk[t], 1e-9);
        EXPECT_NEAR(Ly, Lk[t], 1e-9);
        EXPECT_NEAR(Lk[t] / radio, esbeltez[t], 0.01);
        EXPECT_LT(esbeltez[t], 100.0);
        // the column's dead and live loads at the foot of the span, as the
        // solver wrote them: compression, more of it lower down
        const calc_tramo_t *c = obtramo_calculo(&p1, t);
        ASSERT_NE(c, nullptr);
        double N[2], Mx, My, Qx, Qy, T;
        for (uint16_t h = 0; h < 2; h++)
            ASSERT_TRUE(esfpil_lee_esfuerzos_punto(c->posEsfuerzos, h, 0, 1.0, c->numPuntosEsf, total, &N[h], &Mx, &My,
                                                   &Qx, &Qy, &T, f));
        EXPECT_GT(N[0], 1.0);
        EXPECT_GT(N[1], 0.0);
        // Designed with its bars: four corners at least, and the code's
        // minimum area of the program's rule (As fyd >= 0.05 Ac fcd on each
        // of two faces, fcd = 0.9 fck / 1.5, fyd = fyk / 1.15); the design
        // axial force 1.35 G + 1.5 Q at the foot is well within the
        // section's squash load 0.85 fcd Ac + As fyd.
        const tramo_result_t *res = obtramo_resultado(&p1, t);
        ASSERT_NE(res, nullptr);
        EXPECT_FALSE(res->insuficiente);
        ASSERT_EQ(res->rr.esq.numBarras, 4);
        uint16_t indHorm = 0, indAcero = 0, indHorSup = 0;
        dimenpil_materiales_tramo(&vdefObra, &p1, t, &indHorm, &indAcero, &indHorSup);
        const double fck = DatMater.hormigon[indHorm].fck, fyk = DatMater.acero[indAcero].fyk;   // kg/cm2
        const double fcd = 0.9 * fck / 1.5, fyd = fyk / 1.15, Ac = lado * lado * 1e4;          // cm2
        const double minimo = 2 * 0.05 * Ac * fcd / fyd;
        ASSERT_NEAR(fck, 254.84, 0.01);    // HA-25
        ASSERT_NEAR(fyk, 4077.47, 0.01);   // B 400 S
        EXPECT_NEAR(minimo, 0.1 * 900 * 152.90 / 3545.63, 0.01);   // 3.88 cm2: 4 bars of 12 mm would do
        auto area = [&](uint16_t n, uint16_t d) { return n * M_PI * std::pow(barras->diam[d].diametro_mm / 10, 2) / 4; };
        const double As = area(4, res->rr.esq.indDiam) + 2 * area(res->rr.caraX.numBarras, res->rr.caraX.indDiam) +
                          2 * area(res->rr.caraY.numBarras, res->rr.caraY.indDiam);
        EXPECT_GE(As, minimo);
        const double Nd = 1.35 * N[0] + 1.5 * N[1];   // t
        EXPECT_LT(Nd * 1000, 0.85 * fcd * Ac + As * fyd);
        EXPECT_LT(Nd, 0.5 * (0.85 * 152.90 * 900 + 4.52 * 3545.63) / 1000);   // under half the squash load of 4 x 12 mm
    }
    lc_fclose(f);
    // The site's basic acceleration under 0.16 g (a life of 50 years: risk
    // coefficient 1), so the code's minimum takes no seismic factor; on the
    // top storey of P2 (0.30 x 0.30, the middle of the facade y = 0, under
    // the roof alone) the minimum sets the bars: 3.88 cm2 by
    // hand, more than four corners of 10 mm (3.14) give, less than four of
    // 12 mm (4.52), which is what the design lays.
    ASSERT_NE(vdefObra.sismo, nullptr);
    ASSERT_EQ(vdefObra.sismo->sismo_NCSE.vida_util, 50);
    EXPECT_LT(vdefObra.sismo->sismo_NCSE.ab, 0.16);
    {
        const pilar_t &p2 = vdefObra.pilar[1];
        ASSERT_STREQ(p2.ref, "P2");
        const planta_pilar_t *pl = obtramo_planta_pilar(&p2, 3);
        ASSERT_NEAR(descpiez_hdim_x(pl->pieza), lado, 1e-9);
        ASSERT_NEAR(descpiez_hdim_y(pl->pieza), lado, 1e-9);
        const tramo_result_t *res = obtramo_resultado(&p2, 3);
        ASSERT_NE(res, nullptr);
        EXPECT_FALSE(res->insuficiente);
        EXPECT_EQ(res->rr.esq.numBarras, 4);
        EXPECT_EQ(barras->diam[res->rr.esq.indDiam].diametro_mm, 12.0);
        EXPECT_EQ(res->rr.caraX.numBarras + res->rr.caraY.numBarras, 0);
        EXPECT_LT(4 * M_PI * 1.0 * 1.0 / 4, 3.88);
        EXPECT_GT(4 * M_PI * 1.2 * 1.2 / 4, 3.88);
    }

    // No column of the example is left insufficient: every span braced at
    // its top by a zone at least as deep as the shallowest slab meeting a
    // column (the solid slab, 0.25), designed over less than its storey.
    size_t tramos = 0;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t &p = vdefObra.pilar[i];
        for (uint16_t t = 0; t < obtramo_num_tramos(&p); t++) {
            SCOPED_TRACE(testing::Message() << p.ref << " span " << t);
            double ci, ca, cb, cs, Lx, Ly, L;
            obtramo_cotas(&vdefObra, &p, t, &ci, &ca, &cb, &cs);
            obtramo_longitudes_pandeo(&vdefObra, &p, t, &Lx, &Ly, &L);
            EXPECT_GE(cs - cb, 0.25);
            EXPECT_NEAR(L, cb - ca, 1e-9);
            EXPECT_LT(L, cs - ca);
            const tramo_result_t *res = obtramo_resultado(&p, t);
            ASSERT_NE(res, nullptr);
            EXPECT_FALSE(res->insuficiente);
            EXPECT_GE(res->rr.esq.numBarras, 4);
            tramos++;
        }
        ASSERT_NE(p.result, nullptr);
        EXPECT_FALSE(p.result->arranque.insuficiente) << p.ref;
    }
    EXPECT_EQ(tramos, 48u);
}

// The example with its first floor's storey above it cut to 0.20 m: floor 2
// stands at 4.20, 0.20 over floor 1 (4.00).  Every column meets beams or a
// two-way slab at both floors, at least 0.30 deep (P1's edge beams 0.50, the
// inner columns' flat beams 0.30), so its zone at floor 1 tops at 4.00 and
// its zone at floor 2 reaches down to 4.20 - 0.30 = 3.90 or lower: the
// storey has no height, and neither floor is plain (a zone of no depth) to
// be moved.  The calculation row names all twelve columns with the floor in
// one box and hands nothing over: no driver runs, so there is no run record,
// and TRABEX stays in the floor mode, where the same row gives the same box
// again.  The job's levels are as the user left them.
TEST_F(CaminoCalculo, UnaPlantaSinAlturaParaSusPilaresNoSeCalculaYSeQuedaEnLaPlanta)
{
    lee_obra();
    ASSERT_EQ(vdefObra.numPlantas, 4);
    ASSERT_NEAR(obra_cota_planta(&vdefObra, 1), 4.0, 1e-9);
    vdefObra.planta[1].altura = 0.20;
    obra_graba(&vdefObra);
    obra_libera(&vdefObra);
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 0);
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 0);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]")
        << "the session played to its end";
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")));
    EXPECT_TRUE(resultados_en_disco().empty());
    const std::string caja = "Pilares que no cumplen la comprobaci\xA2n: P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11 y "
                             "P12 (planta 2)";
    const std::string &m = r.ficheros[MENSAJES];
    size_t veces = 0;
    for (size_t i = m.find(caja); i != std::string::npos; i = m.find(caja, i + 1)) veces++;
    EXPECT_EQ(veces, 2u) << m;
    EXPECT_EQ(m.find("no es continuo"), std::string::npos) << m;
    lee_obra();
    EXPECT_FALSE(vdefObra.calculada);
    EXPECT_NEAR(obra_cota_planta(&vdefObra, 2), 4.20, 1e-9);
}
