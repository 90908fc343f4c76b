// sesion_obra_nueva.h - what the sessions on a new job share: TRABEX
// started with no job (as a suite starts it when it has none) under a
// recorded session, the new job and its groups read back with the
// program's readers, and the session steps that make the job, insert its
// groups and type into the dialogs' lists and fields.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "acciones.h"
#include "asigcce.h"
#include "cargas.h"
#include "chkobra.h"
#include "cosmetic.h"
#include "cotas.h"
#include "datsismo.h"
#include "datcalc.h"
#include "dgdatgen.h"
#include "dlgdatpl.h"
#include "dlginspl.h"
#include "fobra.h"
#include "lineas.h"
#include "fichplan.h"
#include "listas.h"
#include "panyo.h"
#include "param.h"
#include "planta.h"
#include "progvar.h"
#include "viga.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapunt.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"


inline const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
inline const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
inline const char *const NUEVA = "\\SESIONES\\DATOS\\NUEVA.Q8E";

// What the tests compare of the new job.
struct Obra {
    bool leida = false;
    std::string titulo1, titulo2;
    std::vector<int> plantas_grupo;   // floors of each group
    std::vector<double> alturas;      // of each floor, the lowest first
    std::vector<double> sobrecargas, cargas;   // of each group
    std::vector<std::pair<double, double>> pilares;
    std::vector<double> giros;        // of each column, radians
    uint16_t hormigon = 0, aceroCon = 0, aceroLam = 0, desplazam = 0, cimentacion = 0;
    int viento = -1, sismo = -1;      // the wind code and the seismic code
    bool viento_x = false, viento_y = false, sismo_x = false, sismo_y = false;
    std::vector<int> casos;           // the types of the additional load cases
    int comprobacion = -1;            // the checks before a calculation: 1 when one failed
};

inline Obra lee_nueva(bool comprueba = false)
{
    Obra r;
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica(NUEVA);
    if (obra_lee(&vdefObra, NULL)) {
        r.leida = true;
        r.titulo1 = vdefObra.titulo_1 != NULL ? vdefObra.titulo_1 : "";
        r.titulo2 = vdefObra.titulo_2 != NULL ? vdefObra.titulo_2 : "";
        for (uint16_t g = 1; g <= vdefObra.numGrupos; g++) {
            r.plantas_grupo.push_back(obra_numplantas_grupo(&vdefObra, g));
            r.sobrecargas.push_back(vdefObra.grupo[g - 1].sobrecargaUso);
            r.cargas.push_back(vdefObra.grupo[g - 1].cargasMuertas);
        }
        for (uint16_t p = 0; p < vdefObra.numPlantas; p++) r.alturas.push_back(vdefObra.planta[p].altura);
        for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
            double x = 0, y = 0;
            cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &x, &y);
            r.pilares.push_back({x, y});
            r.giros.push_back(vdefObra.pilar[i].giro);
        }
        r.viento = vdefObra.viento.viento;
        r.viento_x = vdefObra.viento.viento_x != FALSO;
        r.viento_y = vdefObra.viento.viento_y != FALSO;
        if (vdefObra.sismo != NULL) {
            r.sismo = vdefObra.sismo->sismo;
            r.sismo_x = vdefObra.sismo->sismo_x != FALSO;
            r.sismo_y = vdefObra.sismo->sismo_y != FALSO;
        }
        if (const asigCCE_t *a = (const asigCCE_t *)vdefObra.asigCCE)
            for (int i = 0; i < a->numCCE; i++) r.casos.push_back(a->tipoCCE[i]);
        if (comprueba) r.comprobacion = obra_comprueba_antes_de_calcular(&vdefObra, 1, NULL) ? 1 : 0;
        if (vdefObra.datosCalc != NULL) {
            r.hormigon = vdefObra.datosCalc->grupoCmbHormigon;
            r.aceroCon = vdefObra.datosCalc->grupoCmbAceroCon;
            r.aceroLam = vdefObra.datosCalc->grupoCmbAceroLam;
            r.desplazam = vdefObra.datosCalc->grupoCmbDesplazam;
            r.cimentacion = vdefObra.datosCalc->grupoCmbCimentacT;
        }
    }
    obra_libera(&vdefObra);
    return r;
}

// Group n of the new job as the floor program reads it, or NULL;
// pl_borra and obra_libera(&vdefObra) after.
inline planta_uni_t *lee_grupo_nueva(uint16_t n)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(NUEVA);
    if (!obra_lee(&vdefObra, NULL)) return NULL;
    progEje = PUNIDIR;
    planta_uni_t *pl = fpl_lee_grupo(n, 0);
    progEje = 0;
    return pl;
}

class TrabexEdificioNuevo : public UnidadTrabex, public ::testing::WithParamInterface<const char *> {
protected:
    // TRABEX as a suite starts it on its last job when there is none: no
    // job open, the session drives it; again, on the last job recorded.
    // With captura, the window's last picture and its zones are kept with the run.
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas, bool de_nuevo = false, bool captura = false)
    {
        if (!de_nuevo) std::filesystem::remove(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        std::vector<std::string> ficheros = {ERRORES, MENSAJES};
        if (captura) {
            entorno.pon(CONF_CAPTURA, "1");
            ficheros.push_back(CONF_CAPTURA_ZONAS);
            ficheros.push_back(CONF_CAPTURA_PNG);
        }
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"/:x", "1", "/U"}, ficheros, ventanas);
    }
    // A key to the editor of a list (it holds the list's keyboard focus).
    static void tecla_lista(GuionSesion &g, int16_t dlg, int16_t item, uint32_t vk)
    {
        const std::string camino = "4\t" + std::to_string(item + 1000) + "\t100\t101\t100";
        for (auto [m, l] : {std::pair{0x100u, 1u}, {0x101u, 0xC0000001u}})
            g.registro("t\t" + std::to_string(dlg) + "\t" + camino + "\t" + std::to_string(m) + "\t" + std::to_string(vk) + "\t" +
                       std::to_string(l) + "\t0\t0\t");
    }
    static void teclas_lista(GuionSesion &g, int16_t dlg, int16_t item, const std::string &texto)
    {
        for (unsigned char c : texto) tecla_lista(g, dlg, item, c == '.' ? 0xBE : c);
    }
    // A height cell of the floor list: clicked, a key to start the edit, all
    // rubbed out, the text typed, Enter.
    // A click of the second button in the drawing zone at a model point.
    static void anula_en(GuionSesion &g, double x, double y)
    {
        const std::string p = std::to_string(x) + "\t" + std::to_string(y) + "\t";
        g.registro("V\t1\t0\t0\t" + p + p + "1\t0\t\n").clic(1, 1, '2');
    }
    // The group dialog of the second menu: row fila of its list from the top.
    static void cambia_de_grupo(GuionSesion &g, int fila)
    {
        const int16_t D = 4118;
        g.registro(en_menu(1)).menu(0, 31).clic_item(D, 4).tecla_item(D, 5, PLAT_VK_HOME);
        for (int i = 0; i < fila; i++) g.tecla_item(D, 5, PLAT_VK_DOWN);
        g.tecla_item(D, 5, PLAT_VK_RETURN).clic_aceptar(D);
    }
    // In the load dialog: the kind (0 point, 1 line, 2 surface), its value
    // and load set typed over what the fields show, then "Nuevas".
    static void valores_de_carga(GuionSesion &g, int tipo, const char *valor, const char *cce)
    {
        const int16_t D = 2004;
        g.elige_popup(D, 9, tipo);
        g.clic_item(D, 10).tecla_item(D, 10, PLAT_VK_END);
        for (int i = 0; i < 8; i++) g.tecla_item(D, 10, PLAT_VK_BACK);
        g.teclas_item(D, 10, valor).clic_item(D, 13).tecla_item(D, 13, PLAT_VK_END);
        for (int i = 0; i < 4; i++) g.tecla_item(D, 13, PLAT_VK_BACK);
        g.teclas_item(D, 13, cce).clic_item(D, 1);
    }
    static void edita_altura(GuionSesion &g, int16_t dlg, const std::string &texto, int x = 88)
    {
        g.clic_celdas(dlg, 2, x, 1, 100, 100);
        teclas_lista(g, dlg, 2, "0");
        for (int i = 0; i < 12; i++) tecla_lista(g, dlg, 2, PLAT_VK_BACK);
        teclas_lista(g, dlg, 2, texto);
        tecla_lista(g, dlg, 2, PLAT_VK_RETURN);
    }
    // The floors row's insert, all the new floors in one new group of n
    // floors of the height typed (the picker first when the job has floors).
    // The first group's loads are typed (there is no group to take them
    // from); a later one takes the loads of the group below.
    // The first group (con_plantas false) gets the live and dead loads
    // given, t/m2; a group on top keeps those of the group below.
    static void inserta_grupo(GuionSesion &g, bool con_plantas, int n, const std::string &altura,
                              const char *uso = "0.2", const char *muertas = "0.1")
    {
        g.registro(en_menu(0)).menu(4, 727).clic_item(-1, 0);
        if (con_plantas) g.clic_aceptar(DLGINSPL_DIALOGO);   // on top
        g.clic_item(-1, 3).clic_aceptar(-1);                 // one new group
        const int16_t D = DLGDATPL_DIALOGO_GRUPO;
        edita_altura(g, D, altura);
        g.clic_item(D, 4).tecla_item(D, 4, PLAT_VK_END);
        for (int i = 0; i < 4; i++) g.tecla_item(D, 4, PLAT_VK_BACK);
        g.teclas_item(D, 4, std::to_string(n));
        g.clic_celdas(D, 2, 20, 1, 100, 100);   // the count committed
        if (!con_plantas) {
            // the live load left by a click on the dead load's field
            g.clic_item(D, 9).teclas_item(D, 9, uso);
            g.clic_item(D, 10).teclas_item(D, 10, muertas).tecla_item(D, 10, PLAT_VK_RETURN);
            g.clic_celdas(D, 2, 20, 1, 100, 100);
        }
        g.clic_aceptar(D);
        g.clic_aceptar(-1);   // the options box closed
    }
};

inline GuionSesion obra_desde_nada()
{
    GuionSesion g;
    // the job choice: a new job in the session's folder
    g.registro(en_menu(0)).menu(0, 234).clic_item(1111, 8);
    g.teclas_item(DGDATGEN_DIALOGO, 5, "nueva").teclas_item(DGDATGEN_DIALOGO, 7, "edificio de prueba");
    g.clic_aceptar(DGDATGEN_DIALOGO);
    return g;
}

// A session of the new building kept as a file with the tests
// (programs/trabex/tests/sesiones/), which tools/ejemplo/obra_nueva.sh
// replays: the kept file must be what its builder g makes, and the session
// handed back, the one the test replays, is the file's.  With
// GRABA_SESIONES set the file is written anew from g first (after a
// change to the session's steps).
inline GuionSesion sesion_guardada(const GuionSesion &g, const char *nombre)
{
    const std::filesystem::path f = std::filesystem::path(VELK_FUENTE) / "programs/trabex/tests/sesiones" / nombre;
    if (std::getenv("GRABA_SESIONES") != NULL) UnidadPrueba::escribe(f, g.texto());
    const std::string cabecera = "[0000000000]", fin = "F\n";
    const std::string texto = std::filesystem::exists(f) ? UnidadPrueba::lee(f) : "";
    EXPECT_EQ(texto, g.texto()) << f << " is not the session its builder makes (GRABA_SESIONES=1 writes it again)";
    if (texto.size() < cabecera.size() + fin.size() || texto.compare(0, cabecera.size(), cabecera) != 0 ||
        texto.compare(texto.size() - fin.size(), fin.size(), fin) != 0)
        return g;
    GuionSesion guardada;
    const std::string registros = texto.substr(cabecera.size(), texto.size() - cabecera.size() - fin.size());
    if (!registros.empty()) guardada.registro(registros);
    return guardada;
}
