// Tests of the files that belong to a job, on a job folder built on the
// test drive: deletion, copy, the job in use, a ducts-only job, numbered
// names, and the results and plan files lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dfobra.h"
#include "ficobra.h"
#include "obra_fixture.h"

namespace {

// Each test asks for the file lists of one small job tree and compares them name by name, so the
// order of a list is checked as well as its contents. The job in use outlives a single test, so it
// is cleared both before and after each one; a job left in use would empty the deletion lists of
// the next test.
class FicherosDeObra : public PruebaObra {
protected:
    FicherosDeObra() : PruebaObra("ficobra (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        unidad.pon("VELKTEST", "1");   // one-button boxes go to MENSAJES.LST
        // The files hold one byte, as just their names matter. GR003.PLN is left out on purpose
        // between GR002 and GR004, and B.TFO is written before A.TFO, so that the lists show where
        // numbering stops and how names are sorted.
        for (const char *f : {"CASA.Q8E", "CASA.Q8$", "CASA.CIM", "CASA.ARR", "CASA.DAT/DATOS.OBR", "CASA.DAT/GR001.PLN",
                              "CASA.DAT/GR002.PLN", "CASA.DAT/GR004.PLN", "CASA.DAT/B.TFO", "CASA.DAT/A.TFO",
                              "CASA.DAT/LPL.LPL", "CASA.DAT/LPL.LPO", "CASA.DAT/GR000.PL$", "CASA.DAT/MUROS.DA$",
                              "CASA.DAT/CASA.LTF", "CASA.RES/CASA.EAV", "CASA.RES/MA001.ALO", "CASA.RES/MA002.ALO",
                              "CASA.RES/GR000.CAR", "CASA.RES/MOSERR.TXT", "CASA.RES/DIBVIGAS.DAT", "CASA.TMP/X.FPL",
                              "CASA.TMP/TPL00", "CASA.TMP/TPL01", "CASA.Q8P/V.3D"})
            UnidadPrueba::escribe(unidad.en(std::string("OBRAS/") + f), "x");
        fasoc_pon_obra_en_uso(NULL, CIERTO, FALSO);
    }
    void TearDown() override
    {
        fasoc_pon_obra_en_uso(NULL, CIERTO, FALSO);
        PruebaObra::TearDown();
    }
    // The lists of kind tipo, the origin's and the destination's.
    std::pair<std::vector<std::string>, std::vector<std::string>> lista(int16_t tipo, const char *dst, int16_t op)
    {
        char **org = NULL, **des = NULL;
        int16_t n = fasoc_ficheros_obra(O, dst, tipo, &org, &des, op);
        std::vector<std::string> a, b;
        for (int16_t i = 0; i < n; i++) a.push_back(org[i]);
        // With dst NULL there may be no destination list, so des is tested before it is indexed; b
        // then stays empty.
        for (int16_t i = 0; des != NULL && i < n; i++) b.push_back(des[i]);
        // The names are already copied into a and b, so both lists can be released here.
        dfich_LiberaFicheros(n, org);
        dfich_LiberaFicheros(n, des);
        return {a, b};
    }
    // The extension is in lower case though the file was written as CASA.Q8E; the lists must give
    // the name back as it was passed.
    const char *O = "\\OBRAS\\CASA.q8e";
};

using Lista = std::vector<std::string>;

TEST_F(FicherosDeObra, BorrarOtraObraListaCopiasYCarpetas)
{
    // The numbered plans run from GR001 until the first missing number: GR003 does not exist, so
    // GR004 is not listed. The folder comes after its files. LPL.LPO is not listed either; it
    // belongs to the ducts-only case.
    EXPECT_EQ(lista(0, NULL, DFICH_BORRADO).first,
              (Lista{"\\OBRAS\\CASA.q8e", "\\OBRAS\\CASA.Q8$", "\\OBRAS\\CASA.CIM", "\\OBRAS\\CASA.ARR",
                     "\\OBRAS\\CASA.DAT\\DATOS.OBR", "\\OBRAS\\CASA.DAT\\GR001.PLN", "\\OBRAS\\CASA.DAT\\GR002.PLN",
                     "\\OBRAS\\CASA.DAT\\A.TFO", "\\OBRAS\\CASA.DAT\\B.TFO", "\\OBRAS\\CASA.DAT\\LPL.LPL",
                     "\\OBRAS\\CASA.DAT\\GR000.PL$", "\\OBRAS\\CASA.DAT\\MUROS.DA$", "\\OBRAS\\CASA.DAT\\CASA.LTF",
                     "\\OBRAS\\CASA.DAT"}));
    EXPECT_EQ(lista(1, NULL, DFICH_BORRADO).first,
              (Lista{"\\OBRAS\\CASA.RES\\CASA.EAV", "\\OBRAS\\CASA.RES\\MA001.ALO", "\\OBRAS\\CASA.RES\\MA002.ALO",
                     "\\OBRAS\\CASA.RES\\GR000.CAR", "\\OBRAS\\CASA.RES\\MOSERR.TXT",
                     "\\OBRAS\\CASA.RES\\DIBVIGAS.DAT", "\\OBRAS\\CASA.RES"}));
    // Kind 2 covers two folders, each following its own files.
    EXPECT_EQ(lista(2, NULL, DFICH_BORRADO).first,
              (Lista{"\\OBRAS\\CASA.TMP\\TPL00", "\\OBRAS\\CASA.TMP\\TPL01", "\\OBRAS\\CASA.TMP\\X.FPL",
                     "\\OBRAS\\CASA.TMP", "\\OBRAS\\CASA.Q8P\\V.3D", "\\OBRAS\\CASA.Q8P"}));
    // CASA.Q8P already came out under kind 2, so kind 3 has nothing left to delete.
    EXPECT_TRUE(lista(3, NULL, DFICH_BORRADO).first.empty());
}

TEST_F(FicherosDeObra, CopiarNoListaCopiasNiCarpetasYDaLosNombresDestino)
{
    auto [org, des] = lista(0, "D:\\NUEVA\\OTRA.q8e", DFICH_COPIA);
    EXPECT_EQ(org, (Lista{"\\OBRAS\\CASA.q8e", "\\OBRAS\\CASA.CIM", "\\OBRAS\\CASA.ARR", "\\OBRAS\\CASA.DAT\\DATOS.OBR",
                          "\\OBRAS\\CASA.DAT\\GR001.PLN", "\\OBRAS\\CASA.DAT\\GR002.PLN", "\\OBRAS\\CASA.DAT\\A.TFO",
                          "\\OBRAS\\CASA.DAT\\B.TFO", "\\OBRAS\\CASA.DAT\\LPL.LPL"}));
    // The job's name changes in the main files and in the .DAT folder, while the files inside that
    // folder keep theirs.
    EXPECT_EQ(des, (Lista{"D:\\NUEVA\\OTRA.q8e", "D:\\NUEVA\\OTRA.CIM", "D:\\NUEVA\\OTRA.ARR",
                          "D:\\NUEVA\\OTRA.DAT\\DATOS.OBR", "D:\\NUEVA\\OTRA.DAT\\GR001.PLN",
                          "D:\\NUEVA\\OTRA.DAT\\GR002.PLN", "D:\\NUEVA\\OTRA.DAT\\A.TFO", "D:\\NUEVA\\OTRA.DAT\\B.TFO",
                          "D:\\NUEVA\\OTRA.DAT\\LPL.LPL"}));
    auto res = lista(1, "D:\\NUEVA\\OTRA.q8e", DFICH_COPIA);
    EXPECT_EQ(res.first.size(), 6u);   // no folder
    // CASA.EAV carries the job's name, so both the folder and the file are renamed.
    EXPECT_EQ(res.second[0], "D:\\NUEVA\\OTRA.RES\\OTRA.EAV");
    EXPECT_TRUE(lista(2, "D:\\NUEVA\\OTRA.q8e", DFICH_COPIA).first.empty());
}

TEST_F(FicherosDeObra, LaObraEnUsoNoSeBorra)
{
    // The case differs from O in folder, name and extension, yet it must count as the same job.
    fasoc_pon_obra_en_uso("\\obras\\casa.Q8E", CIERTO, FALSO);
    EXPECT_TRUE(fasoc_es_obra_en_uso(O));
    const std::filesystem::path f = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
    EXPECT_TRUE(lista(0, NULL, DFICH_BORRADO).first.empty());
    EXPECT_NE(UnidadPrueba::lee(f).find("en uso"), std::string::npos);
    // The first warning is removed so that the file can exist below only if kind 1 writes another.
    std::filesystem::remove(f);
    EXPECT_TRUE(lista(1, NULL, DFICH_BORRADO).first.empty());
    EXPECT_FALSE(std::filesystem::exists(f));   // the warning is for the first kind only
    EXPECT_FALSE(lista(0, NULL, DFICH_COPIA).first.empty());   // copying it still lists
    // Without list pointers the call gives only the count, which is 0 here too.
    EXPECT_EQ(fasoc_ficheros_obra(O, NULL, 0, NULL, NULL, DFICH_BORRADO), 0);
}

TEST_F(FicherosDeObra, ObraSoloDeConductosYExistenciaDeCarpetas)
{
    // No path is given, so no job is in use and deletion is not refused; only the two flags
    // change.
    fasoc_pon_obra_en_uso(NULL, FALSO, CIERTO);
    UnidadPrueba::escribe(unidad.en("OBRAS/CASA.Q8C"), "x");
    const char *C = "\\OBRAS\\CASA.q8c";
    char **org = NULL;
    int16_t n = fasoc_ficheros_obra(C, NULL, 0, &org, NULL, DFICH_BORRADO);
    // The names are indexed next, so a wrong count must stop the test here.
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(org[0], "\\OBRAS\\CASA.q8c");
    EXPECT_STREQ(org[1], "\\OBRAS\\CASA.Q8$");
    EXPECT_STREQ(org[2], "\\OBRAS\\CASA.DAT\\LPL.LPO");
    dfich_LiberaFicheros(n, org);
    for (int16_t k = 1; k <= 3; k++) {
        EXPECT_EQ(fasoc_ficheros_obra(C, NULL, k, &org, NULL, DFICH_BORRADO), 0);
        // An empty result must leave org NULL, not merely return 0.
        EXPECT_EQ(org, nullptr);
    }
    // With operation 1 the result is not a count of files but 1 or 0 for the folder of that kind.
    EXPECT_EQ(fasoc_ficheros_obra(C, NULL, 1, NULL, NULL, 1), 1);   // the folders exist
    std::filesystem::remove_all(unidad.en("OBRAS/CASA.Q8P"));
    EXPECT_EQ(fasoc_ficheros_obra(C, NULL, 3, NULL, NULL, 1), 0);
}

TEST_F(FicherosDeObra, ListasDeResultadosYDePlanos)
{
    // The count and both lists must start empty, since the calls below add to what they are given.
    int16_t n = 0;
    char **org = NULL, **des = NULL;
    fasoc_ficheros_resultados(O, "\\B\\X.q8e", &n, &org, &des);
    ASSERT_EQ(n, 5);
    EXPECT_STREQ(org[4], "\\OBRAS\\CASA.RES\\MOSERR.TXT");
    EXPECT_STREQ(des[0], "\\B\\X.RES\\X.EAV");
    // The three plan files go after the five results, at 5 to 7, and X.FPL now comes before the
    // TPL files, unlike in the deletion list.
    fasoc_ficheros_planos(O, "\\B\\X.q8e", &n, &org, &des);   // appended
    ASSERT_EQ(n, 8);
    EXPECT_STREQ(org[5], "\\OBRAS\\CASA.TMP\\X.FPL");
    EXPECT_STREQ(org[7], "\\OBRAS\\CASA.TMP\\TPL01");
    // One release with the final count of 8 covers the names added by both calls.
    dfich_LiberaFicheros(n, org);
    dfich_LiberaFicheros(n, des);
}

}  // namespace
