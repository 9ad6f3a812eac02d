<?xml version="1.0" encoding="utf-8"?>
<!-- Shows an exported project as a page, in Japanese. An export takes one file along, so each
     language has a whole style sheet of its own. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="utf-8"/>

  <xsl:template match="/">
    <xsl:apply-templates select="OrvikProject/CPU[1]"/>
  </xsl:template>

  <xsl:template match="CPU">
    <html lang="ja">
      <head>
        <title>CPU設定</title>
        <style>
          body { font-family: sans-serif; }
          table { border-collapse: collapse; }
          th, td { border: 1px solid #aaa; padding: 0.2em 0.8em; text-align: left; }
        </style>
      </head>
      <body>
        <h1>
          <xsl:value-of select="chip/@name"/>
          <xsl:if test="chip/@target != '-'"> (<xsl:value-of select="chip/@target"/>)</xsl:if>
        </h1>
        <h2>コア全般</h2>
        <xsl:apply-templates select="Core" mode="keys"/>
        <h2>例外ハンドラ</h2>
        <table>
          <tr><th>例外番号</th><th>例外タイプ</th><th>起動番地</th></tr>
          <xsl:for-each select="Core/Exception">
            <tr>
              <td><xsl:value-of select="@no"/></td>
              <td><xsl:value-of select="@type"/></td>
              <td><xsl:value-of select="@hdr[. != ''] | @default[not(../@hdr != '')]"/></td>
            </tr>
          </xsl:for-each>
        </table>
        <h2>クロック</h2>
        <xsl:apply-templates select="Clock" mode="keys"/>
        <xsl:for-each select="SIO | Ethernet">
          <h2>
            <xsl:value-of select="@name"/>
            <xsl:choose>
              <xsl:when test="@enable = 'true'"> (使用する)</xsl:when>
              <xsl:otherwise> (使用しない)</xsl:otherwise>
            </xsl:choose>
          </h2>
          <xsl:apply-templates select="self::*[@enable = 'true']" mode="keys"/>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="*" mode="keys">
    <table>
      <xsl:for-each select="*[starts-with(name(), 'CFG_')]">
        <tr><th><xsl:value-of select="name()"/></th><td><xsl:value-of select="."/></td></tr>
      </xsl:for-each>
    </table>
  </xsl:template>
</xsl:stylesheet>
