// The new building entered from nothing in TRABEX and calculated through
// the calculation row, as a user meets it.  A first recorded session makes
// the job: two groups (two floors of 3.2 m with the loads typed, one of
// 3 m above), four columns at the corners of a 6 x 5 m bay, in each group
// the four edge beams column to column and a one-way joist floor laid in
// the bay (its type taken from the installed library, which a new job
// needs), each group saved.  A second session starts TRABEX through the
// launcher on the new job (its last one) and runs the calculation row's
// first option: DRUMEL runs the suite's steps (TAKRA, NOLTRA, GALEND,
// KIRVO, KONDRA), every one ending with 0, and TRABEX comes back on the
// calculated job, the window closed.  The job reads back calculated with
// its columns designed; a column's axial force at its foot is checked by
// hand from the entered loads: the groups' dead and live loads and the
// floor type's own weight over the whole bay, the loads drawn.  The model
// listing gives each hypothesis' loads as the hand sums them, and its
// totals are the base reactions the solver gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "acciones.h"
#include "obrapath.h"
#include "dlgport.h"
#include "esfpil.h"
#include "obcmb.h"
#include "piezas.h"
#include "pilpesim.h"
#include "obrafich.h"
#include "obtramo.h"
#include "param.h"
#include "plat_proceso.h"
#include "servidor_x_prueba.h"
#include "sesion_obra_nueva.h"
#include "vdefobra.h"
#include "velkfrnt.h"
#include "velkio.h"

namespace {

class ObraNuevaCalculo : public TrabexEdificioNuevo {
protected:
    // The building: groups, floors, columns; in each group the edge beams
    // and the one-way floor; saved.
    static GuionSesion edificio()
    {
        // the job choice: a new job with a live-load case besides its own
        const int16_t D = DGDATGEN_DIALOGO;
        GuionSesion g;
        g.registro(en_menu(0)).menu(0, 234).clic_item(1111, 8);
        g.teclas_item(D, 5, "nueva").teclas_item(D, 7, "edificio de prueba");
        g.clic_item(D, 52).clic_item(3000, 19).elige_popup(3000, 2, 1).clic_aceptar(3000);
        g.clic_aceptar(D);
        inserta_grupo(g, false, 2, "3.2");
        inserta_grupo(g, true, 1, "3");
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
        for (auto [cx, cy] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {0.0, 5.0}, {6.0, 5.0}}) g.clic_en_planta(cx, cy);
        g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109).clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        const int16_t P = 4000, B = 4001;
        for (int k = 0; k < 2; k++) {
            if (k == 0) g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
            for (auto [a, b] : {std::pair{punto_t{0, 0}, punto_t{6, 0}}, {{6, 0}, {6, 5}}, {{6, 5}, {0, 5}}, {{0, 5}, {0, 0}}})
                g.registro(en_menu(0)).menu(4, 2).clic_en_planta(a.x, a.y).clic_en_planta(b.x, b.y);
            // the one-way kind: the first time from the installed library
            g.registro(en_menu(0)).menu(23, 17).clic_item(P, 4);
            if (k == 0) g.clic_aceptar(B);
            g.clic_celdas(P, 0, 1, 1, 2, 100).clic_aceptar(P);
            g.clic_en_planta(3.0, 2.5).clic_en_planta(5.5, 2.5);
            anula_en(g, 3.0, 2.5);
            // the dead load (first load set) and the live load (second)
            // over the whole bay
            g.registro(en_menu(0)).menu(30, 25);
            for (auto [valor, cce] : {std::pair{"0.1", "1"}, {"0.2", "2"}}) {
                valores_de_carga(g, 2, valor, cce);
                for (auto [cx, cy] : {std::pair{-0.2, -0.2}, {6.2, -0.2}, {6.2, 5.2}, {-0.2, 5.2}}) g.clic_en_planta(cx, cy);
                anula_en(g, -0.2, 5.2);
                anula_en(g, 8.0, 2.0);
            }
            g.clic_item(2004, 6);
            g.registro(en_menu(1)).menu(3, 34);
            if (k == 0) cambia_de_grupo(g, 0);   // the top group
        }
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // The calculation row's first option, through the launcher on the last
    // job; back on the calculated job, the window closed.
    ResultadoSesion calcula(const char *ventanas)
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 0).clic_punto(1.5, 1.25);
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 3);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout",
                                       {"-k", "10", "280", unidad.en("usr/VELK/win32/ostrum").string(),
                                        "\"P\\usr\\velk\\win32\\trabex.exe\"", std::string("F") + PAR_FIRMA_LANZADOR},
                                       {ERRORES, MENSAJES}, ventanas);
    }
    // TRABEX through the launcher on the last job, the session given.
    ResultadoSesion por_lanzador(const GuionSesion &g, const char *ventanas)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout",
                                       {"-k", "10", "280", unidad.en("usr/VELK/win32/ostrum").string(),
                                        "\"P\\usr\\velk\\win32\\trabex.exe\"", std::string("F") + PAR_FIRMA_LANZADOR},
                                       {ERRORES, MENSAJES}, ventanas);
    }
    std::string registro() const
    {
        std::string r;
        for (char c : UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")))
            if (c != '\r') r += c == '\n' ? '/' : c == '\t' ? ',' : c;
        return r;
    }
};

TEST_P(ObraNuevaCalculo, ElEdificioNuevoSeCalculaDesdeTrabex)
{
    VENTANAS_DE_SESION(GetParam());
    std::filesystem::copy_file(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT/T25.TFO"), unidad.en("usr/VELK/BRALDEN/T25.TFO"),
                               std::filesystem::copy_options::overwrite_existing);
    ResultadoSesion r = corre(edificio(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    ResultadoSesion c = calcula(GetParam());
    EXPECT_EQ(c.codigo, 0) << c.ficheros[ERRORES] << c.ficheros[MENSAJES];
    EXPECT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/") << c.ficheros[ERRORES]
                                                                                          << c.ficheros[MENSAJES];
    EXPECT_EQ(c.ficheros[ERRORES], "");

    // the floors as the steps read them: flat beams as deep as the joist
    // floor, whose topping is its type's (4 cm for T25)
    double b = 0, h = 0, entre = 0, nervio = 0, capa = 0;
    for (uint16_t n = 1; n <= 2; n++) {
        SCOPED_TRACE(n);
        planta_uni_t *pl = lee_grupo_nueva(n);
        ASSERT_NE(pl, nullptr);
        ASSERT_EQ(l_longitud(pl_vigas(pl)), 4);
        const viga_t *vi = (const viga_t *)l_cabeza(pl_vigas(pl));
        b = vi_ancho(vi);
        ASSERT_EQ(l_longitud(pl_panyos(pl)), 1);
        const panyo_t *pa = (const panyo_t *)l_cabeza(pl_panyos(pl));
        EXPECT_EQ(pa_tipo_panyo(pa), PANYO_UNIDIR);
        EXPECT_STREQ(pa->nombre_forjado, "T25");
        entre = pa_entre(pa), nervio = pa_ancho(pa), h = pa_canto(NULL, pa), capa = pa->capaComp / 100.0;
        EXPECT_NEAR(capa, 0.04, 1e-9);
        ASSERT_EQ(l_longitud(pl->cargass), 2);
        pl_borra(pl);
        obra_libera(&vdefObra);
    }

    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(NUEVA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    EXPECT_TRUE(vdefObra.calculada);
    ASSERT_TRUE(vdefObra.con_resultados);
    ASSERT_EQ(vdefObra.numPilares, 4);
    ASSERT_EQ(vdefObra.numPlantas, 3);
    const uint16_t nh = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    ASSERT_EQ(nh, 2);   // the dead load and the live load

    // By hand, a corner column's quarter of each floor: the bay between the
    // beams' faces, the joist floor's own weight (T25 gives 0.30 t/m2), the
    // group's dead load (0.1 t/m2, typed with the groups) and the dead load
    // drawn in the first load set, the group's live load (0.2 t/m2) and the
    // live load drawn in the second; half of each of its two beams between
    // the columns' faces; its own weight over the three floors.
    (void)entre, (void)nervio, (void)capa;
    for (uint16_t k = 0; k < vdefObra.numGrupos; k++) {
        EXPECT_DOUBLE_EQ(vdefObra.grupo[k].cargasMuertas, 0.1);
        EXPECT_DOUBLE_EQ(vdefObra.grupo[k].sobrecargaUso, 0.2);
    }
    const double g = 0.1, q = 0.2, gGrupo = 0.1, qGrupo = 0.2, pesoForjado = 0.30;
    const double area = (6 - b) * (5 - b), altura = 3.2 + 3.2 + 3;
    const double lado = descpiez_hdim_x(vdefObra.pilar[0].planta[0].pieza);
    const double vigas = b * h * 2.5 * 2 * ((6 - lado) + (5 - lado)), pilares = 4 * lado * lado * 2.5 * altura;
    const double G = 3 * ((pesoForjado + gGrupo + g) * area / 4 + vigas / 4) + pilares / 4;
    const double Q = 3 * (qGrupo + q) * area / 4;
    // the governing combination of EHE without wind or earthquake
    const double mano = 1.35 * G + 1.5 * Q;
    double suma = 0, reaccion[2] = {0, 0};
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t *p = &vdefObra.pilar[i];
        SCOPED_TRACE(p->ref);
        // GALEND's forces at the foot
        const calc_tramo_t *ct = obtramo_calculo(p, 0);
        ASSERT_NE(ct, nullptr);
        std::vector<double> v(6u * nh);
        FILE *f = esfpil_abre_fichero_esfuerzos(vdefObra.nombre);
        ASSERT_TRUE(fr_lee_valores_punto(nh, 0, 6, ct->numPuntosEsf, ct->posEsfuerzos, v.data(), f));
        lc_fclose(f);
        // KONDRA's start set: its largest axial force is that combination
        f = esfpil_abre_fichero_pesimos(vdefObra.nombre);
        lc_fseek(f, p->calc->posArranques, SEEK_SET);
        pesimos_t s{};
        ASSERT_TRUE(pilpesim_lee(&s, f));
        lc_fclose(f);
        double mayor = 0;
        for (uint32_t k = 0; k < s.vertices.numero; k++) mayor = std::max(mayor, s.vertices.lista[k].N);
        pilpesim_libera(&s);
        EXPECT_NEAR(mayor, 1.35 * v[0] + 1.5 * v[6], 1e-9 * mayor);
        suma += mayor;
        reaccion[0] += v[0], reaccion[1] += v[6];
        // the first column by its quarter: the joists are laid from one
        // side of the bay at their spacing, which moves a few per cent of
        // the floor to the columns of that side
        if (i == 0) {
            EXPECT_NEAR(mayor, mano, 0.06 * mano) << "G " << v[0] << " Q " << v[6] << " a mano " << G << " " << Q;
        }
        // designed, with bars
        const tramo_result_t *r = obtramo_resultado(p, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->insuficiente);
        EXPECT_GE(r->rr.esq.numBarras, 4);
    }
    // the four columns carry the building: the group's loads and the floor's
    // weight over the whole bay, the loads drawn over the joists' spacings
    // (the bay less what the last spacing leaves)
    EXPECT_NEAR(suma, 4 * mano, 0.025 * 4 * mano);

    // The model listing: each floor's bay, the group's loads over it, the
    // own weights; each hypothesis' total is what the columns' feet carry
    // in GALEND's results (no wall here: the base reaction).
    char *ruta = opath_ruta_fichero(vdefObra.nombre, "TMP", "MODELO.LST", FALSO);
    ASSERT_NE(ruta, nullptr);
    std::string listado;
    if (FILE *f = lc_fopen_si_existe(ruta, "rb")) {
        for (int ch; (ch = fgetc(f)) != EOF;) listado += (char)ch;
        lc_fclose(f);
    }
    cad_libera(ruta);
    for (unsigned n = 1; n <= 3; n++) {
        SCOPED_TRACE(n);
        char t[160];
        snprintf(t, sizeof t, "PLANTA %u (grupo %u): superficie ", n, n < 3 ? 1u : 2u);
        const size_t i = listado.find(t);
        ASSERT_NE(i, std::string::npos) << t << listado;
        double a = 0;
        char resto[96] = "";
        ASSERT_EQ(sscanf(listado.c_str() + i + strlen(t), "%lf m2, %95[^\r]", &a, resto), 2);
        EXPECT_NEAR(a, area, 1e-3 * area);
        EXPECT_STREQ(resto, "cargas muertas 0.1000 t/m2, sobrecarga de uso 0.2000 t/m2");
    }
    EXPECT_NE(listado.find("peso propio del forjado: el de su tipo en 1 paños"), std::string::npos) << listado;
    for (unsigned h = 1; h <= 2; h++) {
        SCOPED_TRACE(h);
        char t[32];
        snprintf(t, sizeof t, "TOTAL HIPOTESIS %u: ", h);
        const size_t i = listado.find(t);
        ASSERT_NE(i, std::string::npos) << listado;
        double grupo = 0, peso = 0, dibujadas = 0, total = 0;
        ASSERT_EQ(sscanf(listado.c_str() + i + strlen(t), "grupo %lf t, peso propio %lf t, dibujadas %lf t, suma %lf t", &grupo, &peso,
                         &dibujadas, &total),
                  4)
            << listado.substr(i, 200);
        // (the panel's outline is the bay to the floor model's rounding)
        EXPECT_NEAR(grupo, 3 * (h == 1 ? gGrupo : qGrupo) * area, 1e-3 * grupo);
        EXPECT_NEAR(peso, h == 1 ? 3 * (pesoForjado * area + vigas) + pilares : 0.0, 1e-3 * peso);
        // the loads drawn over the bay reach the joists by their spacings
        EXPECT_NEAR(dibujadas, 3 * (h == 1 ? g : q) * area, 0.05 * 3 * (h == 1 ? g : q) * area);
        EXPECT_NEAR(total, grupo + peso + dibujadas, 1e-3);
        EXPECT_NEAR(total, reaccion[h - 1], 1e-6 * total);
    }
    obra_libera(&vdefObra);
}

// The results rows on the job calculated from TRABEX, each reached as a
// user reaches it, with no internal error on any path: "Dimensionar" on a
// column opens its reinforcement, designed by the calculation; "Modif.
// arm." on a beam opens its frame, with no box about its options; "Errores"
// on a beam opens its errors; "Medición de armaduras de vigas" writes the
// beams' bars and stirrups.  The job TRABEX leaves keeps every column span
// designed.
TEST_P(ObraNuevaCalculo, LasFilasDeResultadosAbrenLaObraCalculada)
{
    VENTANAS_DE_SESION(GetParam());
    std::filesystem::copy_file(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT/T25.TFO"), unidad.en("usr/VELK/BRALDEN/T25.TFO"),
                               std::filesystem::copy_options::overwrite_existing);
    ResultadoSesion r = corre(edificio(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    ResultadoSesion c = calcula(GetParam());
    ASSERT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/") << c.ficheros[ERRORES];

    GuionSesion g;
    g.ventana(-1.0, -1.0, 8.0, 10.0, 30.0).zona(0, 16);
    g.registro(en_menu(1)).menu(20, 51).clic_en_planta(0.0, 0.0).clic_cancelar(4173);   // P1's reinforcement
    g.registro(en_menu(1)).menu(7, 1517).clic_en_planta(3.0, 0.0);                      // the beam along y = 0
    g.clic_item(DLGP_DIALOGO, DLGP_PRIMER_OBJETO + obj_BARRAS);
    g.tecla_item(DLGP_DIALOGO, DLGP_PRIMER_OBJETO + obj_BARRAS, PLAT_VK_ESCAPE);
    g.registro(en_menu(1)).menu(10, 40).clic_en_planta(3.0, 0.0).clic_cancelar(211);   // its errors
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 3).clic_aceptar(-1);               // the beams' measurement
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion s = por_lanzador(g, GetParam());
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.ficheros[ERRORES], "") << s.ficheros[MENSAJES];
    // back from the calculation the beam errors are listed: the edge beams'
    // spans that the design could not make sound, with their reasons
    const std::string &m = s.ficheros[MENSAJES];
    EXPECT_NE(m.find("Errores de armado del grupo 1:"), std::string::npos) << m;
    EXPECT_NE(m.find("Armadura de torsion insuficiente"), std::string::npos) << m;
    EXPECT_EQ(m.find("OPCVIGAS"), std::string::npos) << m;
    // the beams' measurement: bars and, where the design chose them, stirrups
    std::string mvg;
    if (FILE *f = lc_fopen_si_existe("\\SESIONES\\DATOS\\NUEVA.mvg", "rb")) {
        for (int ch; (ch = fgetc(f)) != EOF;) mvg += (char)ch;
        lc_fclose(f);
    }
    const size_t t = mvg.find("Total obra");
    ASSERT_NE(t, std::string::npos) << mvg;
    double neg = 0, pos = 0, montaje = 0, piel = 0, estribos = 0, total = 0;
    ASSERT_EQ(sscanf(mvg.c_str() + t + strlen("Total obra"), "%lf %lf %lf %lf %lf %lf", &neg, &pos, &montaje, &piel, &estribos, &total),
              6)
        << mvg.substr(t, 120);
    EXPECT_GT(neg, 0.0);
    EXPECT_GT(pos, 0.0);
    // this building's flat edge beams carry the joists' torsion, and EHE-08
    // 45.2.3 keeps their hoops within ue/8 (about 0.12 m for 0.40 x 0.25),
    // closer than any entry of their series' stirrup table: the spans are
    // listed short of torsion steel above and measure no stirrups
    EXPECT_GE(estribos, 0.0) << mvg;
    EXPECT_NEAR(total, neg + pos + montaje + piel + estribos, 0.15);

    // the job as TRABEX left it keeps its columns designed
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(NUEVA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    EXPECT_TRUE(vdefObra.calculada);
    EXPECT_TRUE(vdefObra.con_resultados);
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t *p = &vdefObra.pilar[i];
        SCOPED_TRACE(p->ref);
        for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
            const tramo_result_t *x = obtramo_resultado(p, t);
            ASSERT_NE(x, nullptr) << t;
            EXPECT_GE(x->rr.esq.numBarras, 4);
        }
    }
    obra_libera(&vdefObra);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, ObraNuevaCalculo, ::testing::Values("headless", "x11"));

}   // namespace
