// The seismic section of the job data listing, code by code, against its
// text; the field texts and the line builders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datsismo.h"
#include "formlist.h"
#include "lstsismo.h"
#include "prueba_acciones.h"
#include "prueba_informes.h"
#include "prueba_obragen.h"
#include "velkio.h"

namespace {

using V = std::vector<std::string>;

class Listado : public PruebaAcciones {
protected:
    // Installs small locality tables, so the expected texts don't depend on real ones. CIRSOC has
    // Mendoza with two localities, Capital in zone 4 and Tunuyan in zone 2; NCH433 has one region
    // with Santiago in zone 2. Localities are numbered from 0, so termino 1 is Tunuyan, while
    // termino 2 and comuna 1 fall outside.
    void SetUp() override
    {
        PruebaAcciones::SetUp();
        escribe_tabla("/usr/VELK/CONFIG/CIRSOC.LCS", "0\n1\n2 Mendoza\n4 Capital\n2 Tunuyan\n");
        escribe_tabla("/usr/VELK/CONFIG/NCH433.LCS", "0\n1\n1 Region Metropolitana\n2 Santiago\n");
    }
    static void escribe_tabla(const char *ruta, const char *texto)
    {
        // Binary mode keeps the line ends exactly as given.
        FILE *f = lc_fopen(ruta, "wb", "prueba", __LINE__);
        lc_fwrite(texto, 1, strlen(texto), f, "prueba", __LINE__);
        lc_fclose(f);
    }
    // The section laid out without pages, box characters made readable.
    V lista(Obra &o, uint16_t sobrecarga = 1, uint16_t nieve = 0, uint16_t ductilidad = 1)
    {
        obraGen *g = tabla(&o);
        listado_t *l = vlist_abre_listado("/SISMO.LST", 0);
        lstsismo_lista(l, "DATOS SISMICOS", g, sobrecarga, nieve, ductilidad);
        // The listing must be closed before the file is opened again below, or the tail of the
        // text could still be unwritten.
        vlist_cierra_listado(l);
        mem_free(g);
        FILE *f = lc_fopen("/SISMO.LST", "rb", "prueba", __LINE__);
        std::string bytes;
        int c;
        while ((c = fgetc(f)) != EOF) bytes.push_back((char)c);
        lc_fclose(f);
        array_t *e = arr_Crear(0, elem_CADENA, 0);
        size_t i = 0;
        // Splits at CR LF. Blank lines stay as empty strings, since the expected texts count them.
        // A last line without an ending is taken up to the end of the bytes, and a final CR LF
        // adds no extra element.
        while (i < bytes.size()) {
            size_t fin = bytes.find("\r\n", i);
            if (fin == std::string::npos) fin = bytes.size();
            arr_AnyadirCADENA(e, bytes.substr(i, fin - i).c_str());
            i = fin + 2;
        }
        array_t *s = arr_Crear(0, elem_CADENA, 0);
        flist_formatea(e, s, FORMLIST_SIN_PAGINAS, 80, FORMLIST_IMPRESORA, NULL);
        V r;
        for (uint32_t k = 0; k < arr_GetNumElementos(s); k++) {
            std::string t;
            // The bytes must be unsigned: in a signed char 196 would be -60 and none of the
            // comparisons below would match. Bytes 196 and 179 are the horizontal and vertical
            // strokes; any other byte from 128 up, such as a corner or a crossing, turns into '+'.
            for (unsigned char ch : std::string(arr_GetCADENA(s, k))) {
                if (ch == 196) t += '-';
                else if (ch == 179) t += '|';
                else if (ch >= 128) t += '+';
                else t += (char)ch;
            }
            while (!t.empty() && t.back() == ' ') t.pop_back();
            r.push_back(t);
        }
        arr_Destruir(e);
        arr_Destruir(s);
        return r;
    }
};

// Ends every line with a newline, the last included, as the raw strings of s_casos do.
std::string junta(const V &v)
{
    std::string r;
    for (const auto &s : v) r += s + "\n";
    return r;
}

}  // namespace

// Each code with data other than the defaults: the record set up for it.
struct Caso {
    const char *nombre;
    // A plain function pointer, so the lambdas of the table cannot capture; whatever a case needs
    // must be reached through o.
    void (*prepara)(Obra &o);
    const char *esperado;
};

// Each prepara changes only some fields, and the rest of the expected text comes from the defaults
// of Obra, such as the 0.50 live-load share or the 6 modes. A change to those defaults therefore
// shows up in many cases at once.
const Caso s_casos[] = {
    {"ninguno", [](Obra &) {},
     R"(DATOS SISMICOS
--------------

Sin sismo


)"},
    {"nte",
     [](Obra &o) {
         // With Y off, the direction line and the dimension line name X alone. The grade is an
         // index that starts at 6, so 4 lists as 10.
         o.sismo->sismo = SIS_NTE;
         o.sismo->sismo_y = FALSO;
         // The factor has a line of its own only with this flag on; the other cases print just "no
         // llevan".
         o.sismo->con_factor_desplazamientos = CIERTO;
         o.sismo->factor_desplazamientos = 3.5;
         o.sismo->sismo_NTE.grado = 4;
         o.sismo->sismo_NTE.opcion_a = 0;
         o.sismo->sismo_NTE.dim_x = 24.0;
         o.sismo->sismo_NTE.altura = 18.5;
         // Only the second group differs, so groups 1 and 3 share a row although they are not
         // adjacent.
         o.grupos[1]->flag_nte = 0;
     },
     R"(DATOS SISMICOS
--------------

NTE (Espana)

Las hipotesis sismicas llevan factor de desplazamientos
Factor de desplazamientos: 3.50
Sismo en la direccion X

Grado sismico: 10
Tipo de estructura: Estructura tipo 1
Tipo de cimentacion: Cimentacion tipo 5
Dimension en X: 24.00 Altura: 18.50

                        +---------------+-------------+
                        |    Grupos     |Reduccion NTE|
                        +---------------+-------------+
                        |Grupo 1,Grupo 3|     Si      |
                        +---------------+-------------+
                        |Grupo 2        |     No      |
                        +---------------+-------------+


)"},
    {"rsa estatico",
     [](Obra &o) {
         o.sismo->sismo = SIS_ESTAT_RSA;
         // Indices, not values: zone 3 is the letter D and damping 2 is 10%.
         o.sismo->sismo_RSA.zona = 3;
         o.sismo->sismo_RSA.amortiguamiento = 2;
         o.sismo->sismo_RSA.terreno = 0;
         o.grupos[0]->coef_comportamiento = 1.5;
         // Differs from 1.5 by 0.00005 and still must share the row of group 1: groups are joined
         // with a tolerance, not by exact equality. Group 2 keeps its default of 2.50.
         o.grupos[2]->coef_comportamiento = 1.50005;
     },
     R"(DATOS SISMICOS
--------------

RSA estatico (Portugal)

Las hipotesis sismicas no llevan factor de desplazamientos
Sismo en la direccion X
Sismo en la direccion Y

Zona:D Amortiguamiento:10% Terreno:Terreno tipo I: rocoso
                +---------------+-----------------------------+
                |    Grupos     |Coeficiente de comportamiento|
                +---------------+-----------------------------+
                |Grupo 1,Grupo 3|            1.50             |
                +---------------+-----------------------------+
                |Grupo 2        |            2.50             |
                +---------------+-----------------------------+


)"},
    {"coeficientes por planta",
     [](Obra &o) {
         o.sismo->sismo = SIS_COEF_PL;
         // X is the same on all three floors, so only Y can separate them. Floor 2, with 0.06
         // against 0.05, needs its own row: floors share one only when both coefficients agree.
         o.plantas[0]->coef_x = o.plantas[1]->coef_x = o.plantas[2]->coef_x = 0.08;
         o.plantas[0]->coef_y = o.plantas[2]->coef_y = 0.05;
         o.plantas[1]->coef_y = 0.06;
     },
     R"(DATOS SISMICOS
--------------

Coeficientes por planta

Las hipotesis sismicas no llevan factor de desplazamientos
Sismo en la direccion X
Sismo en la direccion Y

                      +-----------------+-------+-------+
                      |     Plantas     |Coef. X|Coef. Y|
                      +-----------------+-------+-------+
                      |Planta 1,Planta 3| 0.08  | 0.05  |
                      +-----------------+-------+-------+
                      |Planta 2         | 0.08  | 0.06  |
                      +-----------------+-------+-------+


)"},
    {"italia",
     [](Obra &o) {
         o.sismo->sismo = SIS_ITALIA;
         // Both are indices from 0: category 2 lists as 12 and option 2 as "Opcion 3".
         o.sismo->sismo_italia.categoria = 2;
         o.sismo->sismo_italia.opcion = 2;
         o.sismo->sismo_italia.coef_b = 1.2;
         // Only Y is given. dim_x and altura keep the -1 of the record, and the listing prints it
         // as it stands.
         o.sismo->sismo_italia.dim_y = 12.0;
         o.sismo->sismo_italia.coef_dir_x = 0.8;
         o.sismo->sismo_italia.coef_dir_y = 0.6;
     },
     R"(DATOS SISMICOS
--------------

Normativa italiana

Las hipotesis sismicas no llevan factor de desplazamientos
Sismo en la direccion X
Sismo en la direccion Y

Categoria sismica: 12  Opcion de calculo: Opcion 3
Coeficiente A: 1.00  Coeficiente B: 1.20  Coeficiente C: 1.00
Dimension en X: -1.00 Dimension en Y: 12.00 Altura: -1.00
Coeficiente de direccion X: 0.80 Coeficiente de direccion Y: 0.60

)"},
    {"espectro de usuario",
     [](Obra &o) {
         o.sismo->sismo = SIS_DINAMICO;
         o.sismo->sismo_dinamico.aceleracion = 0.25;
         // Level 2 is the highest name, "ductilidad alta"; 0 reads "sin ductilidad" and 1
         // "ductilidad moderada".
         o.sismo->sismo_dinamico.nivel_ductilidad = 2;
         o.sismo->sismo_dinamico.numModos = 9;
     },
     R"(DATOS SISMICOS
--------------

Espectro de usuario

Las hipotesis sismicas no llevan factor de desplazamientos
Sismo en la direccion X
Sismo en la direccion Y

Coeficiente de participacion de la sobrecarga: 0.50
Aceleracion del espectro: 0.25
Coeficiente de reduccion: 2.50
Nivel de ductilidad: ductilidad alta
Numero de modos: 9

)"},
    {"ncse por localidad",
     [](Obra &o) {
         o.sismo->sismo = SIS_NCSE94;
         // Province and locality are indices from 0, and here they list as Granada and Guadix.
         o.sismo->sismo_NCSE.provincia_ncse = 1;
         o.sismo->sismo_NCSE.termino = 1;
         // The useful life moves the design acceleration: with 100 years 0.24 becomes 0.31, while
         // the next case, left at 50 years, lists 0.20 for both.
         o.sismo->sismo_NCSE.vida_util = 100;
         // 2.5 has no level name, so the number stands alone, unlike the 4.00 of the next case.
         o.sismo->sismo_NCSE.ductilidad = 2.5;
     },
     R"(DATOS SISMICOS
--------------

NCSE-94 (Espana)

Las hipotesis sismicas no llevan factor de desplazamientos
Sismo en la direccion X
Sismo en la direccion Y

Provincia: Granada Localidad: Guadix
Coeficiente de contribucion K: 1.10 Vida util: 100 anos
Aceleracion sismica basica ab/g: 0.24
Aceleracion de calculo ac/g: 0.31
Coeficiente del suelo C: 1.40
Coeficiente de participacion de la sobrecarga: 0.50
Amortiguamiento: 5 %
Ductilidad: 2.50
Nivel de ductilidad: sin ductilidad
Numero de modos: 6

)"},
    {"ncse sin localidad",
     [](Obra &o) {
         o.sismo->sismo = SIS_NCSE94;
         // Without a locality both names list as "----", and ab and K are the ones typed into the
         // record.
         o.sismo->sismo_NCSE.datos_por_localidad = FALSO;
         o.sismo->sismo_NCSE.ab = 0.2;
         o.sismo->sismo_NCSE.K = 1.3;
         // Two independent fields: the ductility value 4.0 brings its own text, "ductilidad alta",
         // while the level below lists as "ductilidad moderada". The mismatch shows that neither
         // line is taken from the other.
         o.sismo->sismo_NCSE.ductilidad = 4.0;
         o.sismo->sismo_NCSE.nivel_ductilidad = 1;
     },
     R"(DATOS SISMICOS
--------------

NCSE-94 (Espana)

Las hipotesis sismicas no llevan factor de desplazamientos
Sismo en la direccion X
Sismo en la direccion Y

Provincia: ---- Localidad: ----
Coeficiente de contribucion K: 1.30 Vida util: 50 anos
Aceleracion sismica basica ab/g: 0.20
Aceleracion de calculo ac/g: 0.20
Coeficiente del suelo C: 1.40
Coeficiente de participacion de la sobrecarga: 0.50
Amortiguamiento: 5 %
Ductilidad: 4.00 ductilidad alta
Nivel de ductilidad: ductilidad moderada
Numero de modos: 6

)"},
    {"rsa dinamico",
     [](Obra &o) {
         o.sismo->sismo = SIS_DINAM_RSA;
         o.sismo->sismo_RSA.zona = 1;
         // The dynamic variant takes one coefficient from the record and prints it on a line,
         // where the static one reads it from each group and prints a table.
         o.sismo->sismo_RSA.coef_comportamiento = 3.0;
         o.sismo->sismo_RSA.numModos = 12;
     },
     R"(DATOS SISMICOS
--------------

RSA dinamico (Portugal)

Las hipotesis sismicas no llevan factor de desplazamientos
Sismo en la direccion X
Sismo en la direccion Y

Zona:B Amortiguamiento:5% Terreno:Terreno tipo II: coherente
Nivel de ductilidad: sin ductilidad
Numero de modos: 12
Coeficiente de participacion de la sobrecarga: 0.50
Coeficiente de comportamiento: 3.00

)"},
    {"cirsoc",
     [](Obra &o) {
         o.sismo->sismo = SIS_CIRSOC;
         // The second locality of the table written in SetUp, Tunuyan. Its zone 2 is not set here:
         // it comes from the table and also selects the description line.
         o.sismo->sismo_CIRSOC.termino = 1;
         o.sismo->sismo_CIRSOC.grupo = 0;
         o.sismo->sismo_CIRSOC.terreno = 2;
         // Lists as 2 %, whereas the same 2 in the RSA record means 10%.
         o.sismo->sismo_CIRSOC.amortiguamiento = 2;
     },
     R"(DATOS SISMICOS
--------------

INPRES-CIRSOC 103 (Argentina)

Las hipotesis sismicas no llevan factor de desplazamientos
Sismo en la direccion X
Sismo en la direccion Y

Tunuyan (Mendoza) zona 2
Zona 2: peligrosidad sismica moderada
Grupo A0: construcciones esenciales
Tipo de suelo: Suelo tipo III: suelo blando
Coeficiente de participacion de la sobrecarga: 0.50
Amortiguamiento: 2 %
Nivel de ductilidad: sin ductilidad
Numero de modos: 6
Ductilidad global: 3.50

)"},
    {"nch433",
     [](Obra &o) {
         o.sismo->sismo = SIS_NCH433;
         o.sismo->sismo_NCH.terreno = 0;
         o.sismo->sismo_NCH.categoria_nch = 3;
         o.sismo->sismo_NCH.R0 = 7.0;
     },
     R"(DATOS SISMICOS
--------------

NCh433 (Chile)

Las hipotesis sismicas no llevan factor de desplazamientos
Sismo en la direccion X
Sismo en la direccion Y

Santiago (region Region Metropolitana) Zona sismica 2
Aceleracion efectiva maxima A0 = 0.3 g
Coeficiente de participacion de la sobrecarga: 0.50
Tipo de suelo: Suelo I: roca
Categoria del edificio: Categoria D: construcciones aisladas o provisionales
Nivel de ductilidad: sin ductilidad
Numero de modos: 6
Factor de modificacion de la respuesta R0: 7.00

)"},
    {"cfe",
     [](Obra &o) {
         o.sismo->sismo = SIS_CFE;
         // Zone 2 gives two lines, the letter C and its description; group 0 is A.
         o.sismo->sismo_CFE.zona = 2;
         o.sismo->sismo_CFE.grupo = 0;
         o.sismo->sismo_CFE.factor_comportamiento_sismico = 3.0;
     },
     R"(DATOS SISMICOS
--------------

CFE (Mexico)

Las hipotesis sismicas no llevan factor de desplazamientos
Sismo en la direccion X
Sismo en la direccion Y

Coeficiente de participacion de la sobrecarga: 0.50
Zona sismica: C
Zona C: sismicidad alta
Grupo A: estructuras de importancia especial
Tipo de suelo: Terreno tipo II: de transicion
Nivel de ductilidad: sin ductilidad
Numero de modos: 6
Factor de comportamiento sismico Q: 3.00

)"},
    {"nsr",
     [](Obra &o) {
         o.sismo->sismo = SIS_NSR;
         // Unlike the CFE zone, this one prints as the number itself; 10 is the highest accepted,
         // and 11 is refused in the last test.
         o.sismo->sismo_NSR.zona_sismica = 10;
         // The groups run backwards: index 3 is use group I.
         o.sismo->sismo_NSR.grupo = 3;
         o.sismo->sismo_NSR.terreno = 1;
         // Adds the closing line about the initial rising branch, which has no counterpart when
         // the flag is off.
         o.sismo->sismo_NSR.tramo_inicial = CIERTO;
     },
     R"(DATOS SISMICOS
--------------

NSR-98 (Colombia)

Las hipotesis sismicas no llevan factor de desplazamientos
Sismo en la direccion X
Sismo en la direccion Y

Coeficiente de participacion de la sobrecarga: 0.50
Zona sismica: 10
Grupo de uso I: estructuras de ocupacion normal
Tipo de suelo: Perfil de suelo S2
Nivel de ductilidad: sin ductilidad
Numero de modos: 6
Coeficiente de disipacion de energia R: 5.00
Espectro con tramo inicial ascendente para periodos cortos

)"},
};

TEST_F(Listado, CadaNormaConSusDatos)
{
    for (const Caso &c : s_casos) {
        // A new Obra for each case, so nothing set by one prepara reaches the next. Three groups
        // and three floors are the least that let the tables join the first and third and leave
        // the second apart.
        Obra o(3, 3);
        c.prepara(o);
        EXPECT_EQ(junta(lista(o)), c.esperado) << c.nombre;
    }
}

// The snow share only when asked for; no live-load line, no level line.
TEST_F(Listado, LasLineasOpcionales)
{
    Obra o(1, 1);
    o.sismo->sismo = SIS_DINAMICO;
    o.sismo->coef_permanencia_nieve = 0.3;
    // Live load off, snow on, ductility level off: the reverse of the defaults of lista, so each
    // flag is seen in both positions between this test and the table above.
    const std::string con = junta(lista(o, 0, 1, 0));
    EXPECT_NE(con.find("Coeficiente de participacion de la nieve: 0.30\n"), std::string::npos) << con;
    EXPECT_EQ(con.find("sobrecarga"), std::string::npos) << con;
    EXPECT_EQ(con.find("Nivel de ductilidad"), std::string::npos) << con;
    // The share is still 0.3 in the record; the flag alone keeps the line out.
    EXPECT_EQ(junta(lista(o)).find("nieve"), std::string::npos);
}

// A stored locality the installed table no longer has: "----", one
// warning, the zone lines left out.
TEST_F(Listado, UnaLocalidadQueYaNoEstaSeListaComoGuiones)
{
    for (int32_t codigo : {SIS_CIRSOC, SIS_NCH433, SIS_NCSE94}) {
        Obra o(1, 1);
        o.sismo->sismo = codigo;
        // All three records are given a bad locality, but only the one chosen by codigo is listed,
        // hence a single warning per pass.
        o.sismo->sismo_CIRSOC.termino = 2;
        o.sismo->sismo_NCH.comuna = 1;
        o.sismo->sismo_NCSE.provincia_ncse = 0;
        o.sismo->sismo_NCSE.termino = 1;
        o.sismo->sismo_NCSE.ab = 0.11;
        std::string texto;
        std::vector<std::string> avisos = prueba_informes([&] { texto = junta(lista(o)); });
        // An ASSERT, because avisos[0] is read next.
        ASSERT_EQ(avisos.size(), 1u) << codigo;
        EXPECT_NE(avisos[0].find("no esta en la tabla"), std::string::npos) << avisos[0];
        EXPECT_NE(texto.find("----"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("zona"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("A0 ="), std::string::npos) << texto;
        if (codigo == SIS_NCSE94) {
            // The stored ab is still listed when the locality can't be found.
            EXPECT_NE(texto.find("ab/g: 0.11\n"), std::string::npos) << texto;
        }
    }
}

// Checks the field texts at the edges of their ranges, then the functions that build a whole line.
// Texts from sismot_texto are compared without being released; those the builders return go to
// cad_libera.
TEST_F(Listado, LosTextosDeLosCamposYLasLineasCompuestas)
{
    struct {
        int32_t campo, indice;
        const char *texto;
    } casos[] = {{SISMOT_ZONA_CIRSOC, 4, "Zona 4: peligrosidad sismica muy elevada"},
                 {SISMOT_ZONA_NCH, 1, "Zona sismica 1"},
                 {SISMOT_LETRA_ZONA_CFE, 3, "D"},
                 {SISMOT_ZONA_NSR, 10, "10"},
                 {SISMOT_GRADO_NTE, 0, "6"},
                 {SISMOT_AMORTIGUAMIENTO_RSA, 2, "10"},
                 {SISMOT_CATEGORIA_ITALIA, 1, "9"},
                 {SISMOT_OPCION_ITALIA, 2, "Opcion 3"},
                 {SISMOT_NIVEL_DUCTILIDAD, 1, "ductilidad moderada"},
                 {SISMOT_FLAG_NTE, 0, "No"}};
    for (const auto &c : casos) EXPECT_STREQ(sismot_texto(c.campo, c.indice), c.texto) << c.campo;
    std::vector<std::string> avisos = prueba_informes([] {
        // NCH zones start at 1 and NSR zones end at 10, so 0 and 11 lie just outside: the result
        // is NULL.
        EXPECT_EQ(sismot_texto(SISMOT_ZONA_NCH, 0), nullptr);
        EXPECT_EQ(sismot_texto(SISMOT_ZONA_NSR, 11), nullptr);
    });
    // Two reports for each of the two refused lookups.
    EXPECT_EQ(avisos.size(), 4u);
    // 2.0 and 1.0 match a named level and carry its text; 2.5 lies between levels and gives the
    // bare number.
    for (auto c : {std::pair<double, const char *>{2.0, "2.00 ductilidad baja"}, {2.5, "2.50"}, {1.0, "1.00 sin ductilidad"}}) {
        char *t = sismot_texto_ductilidad(c.first);
        EXPECT_STREQ(t, c.second);
        cad_libera(t);
    }
    char *t = sismot_texto_aceleracion_nch(3, FALSO);
    EXPECT_STREQ(t, "A0 = 0.4 g");
    cad_libera(t);
    datsismo_t *s = datsismo_crea();
    s->sismo_x = FALSO;
    s->sismo_y = FALSO;
    char *buf = NULL;
    lstsismo_texto_dimensiones(&buf, s, 1, 2, 3);
    // With both directions off nothing is written, not even the height, and the pointer stays
    // NULL. That is why buf can go straight into the next call without a release.
    EXPECT_EQ(buf, nullptr);
    s->sismo_y = CIERTO;
    lstsismo_texto_coef_dir(&buf, s, 0.5, 0.7);
    // Only Y is on, so 0.7 is listed and the 0.5 of X is left out. The trailing space belongs to
    // the text: it separates the X part from the Y part when both are present.
    EXPECT_STREQ(buf, "Coeficiente de direccion Y: 0.70 ");
    cad_libera(buf);
    datsismo_libera(&s);
}
